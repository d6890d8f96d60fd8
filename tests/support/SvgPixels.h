// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing an SVG drawing with the bitmap of the same drawing. Qt SVG always antialiases, so the
// drawing is rendered at five times its size and each model pixel is described by the share of
// its 5 x 5 rendered pixels that hold a colour. A bitmap pixel of colour C is matched when, within
// one pixel, the drawing's shapes of colour C alone (nothing of another colour over them) cover at
// least a quarter of a pixel; a pixel that the whole drawing renders solidly (three quarters of
// one colour) needs that colour in the bitmap within one pixel. So a shape that is shifted by two
// pixels, missing, miscoloured or extra shows up, while the edges that antialiasing moves and the
// order in which crowded lines cover each other do not. Text is compared by place only: the
// pixels near the drawing's text are left out on both sides, and any bitmap text outside them is
// a colour that no shape has.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::test {

inline constexpr int svgScale = 5;

// The document rendered by Qt SVG at scale times size over a background colour.
inline QImage RenderSvg(const QByteArray& svg, QSize size, int scale, QRgb background)
{
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * scale)));
    return image;
}

inline bool Near(QRgb a, QRgb b)
{
    constexpr int tolerance = 9; // per channel: tells RGB(20,0,0) from black
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The share of each model pixel's rendered pixels that hold colour.
class Coverage {
public:
    Coverage(const QImage& rendered, int scale, QRgb colour)
        : width(rendered.width() / scale)
        , height(rendered.height() / scale)
        , share(static_cast<std::size_t>(width * height), 0.0f)
    {
        for (int y = 0; y < height * scale; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
            for (int x = 0; x < width * scale; ++x)
                if (Near(line[x], colour))
                    share[static_cast<std::size_t>(y / scale) * width + x / scale] += 1.0f / (scale * scale);
        }
    }
    float At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f
                                                           : share[static_cast<std::size_t>(y) * width + x];
    }
    // The most that colour covers of a pixel within one pixel of (x, y).
    float Around(int x, int y) const
    {
        float most = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                most = std::max(most, At(x + dx, y + dy));
        return most;
    }

private:
    int width, height;
    std::vector<float> share;
};

// The document with each element below the root passed through edit(name, attributes), which may
// change the attributes, or return false to leave the element out.
inline QByteArray Rewritten(
    const QByteArray& svg, const std::function<bool(QStringView, QXmlStreamAttributes&)>& edit)
{
    QXmlStreamReader in(svg);
    QByteArray out;
    QXmlStreamWriter w(&out);
    int dropped = 0; // depth inside a dropped element
    while (!in.atEnd()) {
        in.readNext();
        if (dropped > 0) {
            dropped += in.isStartElement() ? 1 : in.isEndElement() ? -1 : 0;
            continue;
        }
        if (!in.isStartElement()) {
            w.writeCurrentToken(in);
            continue;
        }
        QXmlStreamAttributes attributes = in.attributes();
        const bool root = in.name() == u"svg";
        if (!root && !edit(in.name(), attributes)) {
            dropped = 1;
            continue;
        }
        w.writeStartElement(in.name().toString()); // in the default namespace, which the root declares
        if (root)
            w.writeDefaultNamespace(in.namespaceUri().toString());
        w.writeAttributes(attributes);
    }
    EXPECT_FALSE(in.hasError()) << in.errorString().toStdString();
    return out;
}

// Only the paint that keep(element, colour) accepts: every other fill and stroke becomes "none",
// and an element left with no paint is left out.
inline QByteArray FilteredSvg(const QByteArray& svg, const std::function<bool(QStringView, QRgb)>& keep)
{
    return Rewritten(svg, [&](QStringView element, QXmlStreamAttributes& attributes) {
        QXmlStreamAttributes kept;
        bool painted = false;
        for (const QXmlStreamAttribute& a : attributes) {
            const bool paint = a.name() == u"fill" || a.name() == u"stroke";
            if (paint && a.value() != u"none" && keep(element, QColor(a.value()).rgb())) {
                painted = true;
                kept.append(a);
            } else {
                kept.append(
                    a.qualifiedName().toString(), paint ? QStringLiteral("none") : a.value().toString());
            }
        }
        attributes = kept;
        return painted;
    });
}

inline QByteArray OnlyText(const QByteArray& svg)
{
    return FilteredSvg(svg, [](QStringView element, QRgb) { return element == u"text"; });
}

inline QByteArray OnlyShapesOf(const QByteArray& svg, QRgb colour)
{
    return FilteredSvg(
        svg, [colour](QStringView element, QRgb c) { return element != u"text" && c == colour; });
}

// The places where the drawing and the bitmap (ratio 1, over background) disagree, as
// "x,y: what" lines; empty when they agree.
inline std::vector<std::string> Disagreements(
    const QImage& bitmapImage, const QByteArray& svg, QRgb background)
{
    const QImage bitmap = bitmapImage.convertToFormat(QImage::Format_RGB32);
    const QSize size = bitmap.size();
    const QImage text = RenderSvg(OnlyText(svg), size, 1, background);
    const auto nearText = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (text.rect().contains(x + dx, y + dy) && text.pixel(x + dx, y + dy) != background)
                    return true;
        return false;
    };
    std::vector<std::string> found;
    const auto note = [&](int x, int y, const std::string& what) {
        std::ostringstream line;
        line << x << "," << y << ": " << what;
        found.push_back(line.str());
    };
    const auto hex = [](QRgb c) { return QColor(c).name().toStdString(); };

    // Each bitmap colour against the drawing's shapes of that colour.
    std::map<QRgb, std::vector<QPoint>> byColour;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (!nearText(x, y) && bitmap.pixel(x, y) != background)
                byColour[bitmap.pixel(x, y)].emplace_back(x, y);
    constexpr std::size_t colourLimit = 12; // the diagram paints fewer; more means stray text
    if (byColour.size() > colourLimit) {
        std::string colours;
        for (const auto& [colour, pixels] : byColour)
            colours += hex(colour) + " ";
        note(0, 0,
            "the bitmap has " + std::to_string(byColour.size()) + " colours away from the text: " + colours);
        return found;
    }
    for (const auto& [colour, pixels] : byColour) {
        const Coverage shapes(
            RenderSvg(OnlyShapesOf(svg, colour), size, svgScale, background), svgScale, colour);
        for (const QPoint p : pixels)
            if (shapes.Around(p.x(), p.y()) < 0.25f)
                note(p.x(), p.y(), "bitmap " + hex(colour) + ", no shape of that colour within a pixel");
    }

    // What the whole drawing renders solidly, against the bitmap.
    const QImage whole = RenderSvg(svg, size, svgScale, background);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (nearText(x, y))
                continue;
            const QRgb centre = whole.pixel(x * svgScale + svgScale / 2, y * svgScale + svgScale / 2);
            int same = 0;
            for (int dy = 0; dy < svgScale; ++dy)
                for (int dx = 0; dx < svgScale; ++dx)
                    same += Near(whole.pixel(x * svgScale + dx, y * svgScale + dy), centre);
            if (4 * same < 3 * svgScale * svgScale)
                continue; // an edge
            bool inBitmap = false;
            for (int dy = -1; dy <= 1 && !inBitmap; ++dy)
                for (int dx = -1; dx <= 1 && !inBitmap; ++dx)
                    inBitmap = bitmap.rect().contains(x + dx, y + dy)
                        && Near(bitmap.pixel(x + dx, y + dy), centre);
            if (!inBitmap)
                note(x, y, "drawing " + hex(centre) + ", not in the bitmap within a pixel");
        }
    return found;
}

// The first few disagreements, for a failure message.
inline std::string FirstOf(const std::vector<std::string>& lines, std::size_t count = 12)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i)
        text += lines[i] + "\n";
    return text;
}

} // namespace orvanta::test
