// SPDX-License-Identifier: GPL-3.0-or-later
// How the clipboard guard answers MULTIPLE: which property lists it reads as (target, property)
// pairs of 32-bit atoms, the targets it offers and what each gives; and off X11, nothing is
// stopped. The guard at work against real X clients is x11/hostile-multiple.sh.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "export/SelectionGuard.h"

using orvanta::HoldsAtomPairs;
using orvanta::maxMultiplePairs;
using orvanta::OfferedTargets;
using orvanta::TargetData;

namespace {

TEST(SelectionGuard, OnlyWholePairsOf32BitAtomsPass)
{
    struct {
        std::uint8_t format;
        std::uint32_t atoms; // items of the format
        bool pairs;
    } const cases[] = {
        { 32, 0, false }, // an empty list asks for nothing
        { 32, 1, false }, { 32, 2, true }, { 32, 3, false }, { 32, 4, true },
        { 32, 2 * maxMultiplePairs, true }, { 32, 2 * maxMultiplePairs + 1, false },
        { 32, 2 * maxMultiplePairs + 2, false }, // more pairs than are read
        { 32, 2000, false }, { 32, 2001, false }, { 8, 8, false }, // the bytes of two atoms, but not as atoms
        { 16, 4, false }, { 0, 0, false }, // the property is missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsAtomPairs(c.format, c.atoms * (c.format / 8)), c.pairs)
            << c.atoms << " items of " << int(c.format) << " bits";
}

// The tests run offscreen, where the guard must stay out of the way: made, it passes every event.
TEST(SelectionGuard, OffX11ItPassesEverything)
{
    orvanta::SelectionGuard guard;
    xcb_selection_request_event_t request {};
    request.response_type = XCB_SELECTION_REQUEST;
    request.target = 1;
    request.property = 1;
    EXPECT_FALSE(guard.nativeEventFilter(QByteArray("xcb_generic_event_t"), &request, nullptr));
}

QList<QByteArray> Sorted(QList<QByteArray> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// The Copy > Coordinates item: text with HTML beside it.
TEST(SelectionGuard, TextIsOfferedUnderItsX11NamesAndItsMimeTypes)
{
    QMimeData data;
    data.setText(QStringLiteral("Latitude 45.0\u00B0\n"));
    data.setHtml(QStringLiteral("<p>45.0\u00B0</p>"));
    EXPECT_EQ(Sorted(OfferedTargets(data)),
        Sorted({ "text/plain", "UTF8_STRING", "STRING", "TEXT", "text/html", "TARGETS", "MULTIPLE",
            "TIMESTAMP", "SAVE_TARGETS" }));

    struct {
        QByteArray target;
        std::optional<QByteArray> bytes;
    } const cases[] = {
        { "UTF8_STRING", "Latitude 45.0\xC2\xB0\n" },
        { "text/plain", "Latitude 45.0\xC2\xB0\n" },
        { "STRING", "Latitude 45.0\xB0\n" }, // Latin-1
        { "TEXT", "Latitude 45.0\xB0\n" },
        { "text/html", "<p>45.0\xC2\xB0</p>" },
        { "TARGETS", std::nullopt }, // not data: the guard answers it with atoms
        { "MULTIPLE", std::nullopt },
        { "TIMESTAMP", std::nullopt },
        { "SAVE_TARGETS", std::nullopt },
        { "image/png", std::nullopt }, // no image here
        { "PIXMAP", std::nullopt },
        { "text/rtf", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TargetData(data, c.target), c.bytes) << c.target.constData();
}

QImage Decoded(const std::optional<QByteArray>& bytes, const char* format)
{
    return bytes ? QImage::fromData(*bytes, format).convertToFormat(QImage::Format_RGB32) : QImage();
}

// The Copy > Picture item: an image (of device pixel ratio 2 here) with SVG beside it.
TEST(SelectionGuard, APictureIsOfferedInEveryImageFormatAndGivesItsPixels)
{
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb pixels[] = { 0xff0000ff, 0xff00ff00, 0xffff0000, 0xff102030, 0xffffffff, 0xff000000 };
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, pixels[i]);
    image.setDevicePixelRatio(2);
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    QMimeData data;
    data.setImageData(image);
    data.setData(QStringLiteral("image/svg+xml"), svg);

    // The formats Qt Gui writes itself, on every system; those of the image plugins installed are
    // compared with Qt's own answers on a real X server (x11/hostile-multiple.sh).
    const QList<QByteArray> offered = OfferedTargets(data);
    for (const char* name : { "application/x-qt-image", "image/svg+xml", "image/png", "image/bmp",
             "image/ppm", "image/pbm", "image/xpm", "image/xbm" }) {
        EXPECT_TRUE(offered.contains(name)) << name;
        const std::optional<QByteArray> bytes = TargetData(data, name);
        EXPECT_TRUE(bytes && !bytes->isEmpty()) << name;
    }
    for (const char* name : { "TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "PIXMAP", "BITMAP" }) {
        EXPECT_TRUE(offered.contains(name)) << name;
        EXPECT_EQ(TargetData(data, name), std::nullopt) << name << " is not data";
    }
    EXPECT_FALSE(offered.contains("UTF8_STRING"));

    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::optional<QByteArray> png = TargetData(data, "image/png");
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(Decoded(png, "PNG"), rgb) << "all the device pixels, the ratio dropped";
    EXPECT_EQ(TargetData(data, "application/x-qt-image"), png) << "Qt's own image type is PNG";
    const std::optional<QByteArray> bmp = TargetData(data, "image/bmp");
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(bmp->startsWith("BM"));
    EXPECT_EQ(Decoded(bmp, "BMP"), rgb);
    EXPECT_EQ(TargetData(data, "image/svg+xml"), svg);
    EXPECT_EQ(TargetData(data, "image/no-such-format"), std::nullopt);
    EXPECT_EQ(TargetData(data, "UTF8_STRING"), std::nullopt);
}

} // namespace
