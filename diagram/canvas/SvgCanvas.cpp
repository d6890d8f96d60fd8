// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/SvgCanvas.h"

#include <QXmlStreamWriter>
#include <algorithm>

#include "assets/ProgramFont.h"
#include "diagram/canvas/QtCanvas.h"
#include "diagram/canvas/Raster.h"

namespace orvanta {

namespace {

QString Number(double value) { return QString::number(value, 'g', 7); }

QString Colour(Double rgb) { return ToQColor(rgb).name(); }

} // namespace

SvgCanvas::SvgCanvas(
    Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY, QSize innerPixels, Single outer)
    : backColour(backColor)
    , twipsX(std::max<Integer>(twipsPerPixelX, 1))
    , twipsY(std::max<Integer>(twipsPerPixelY, 1))
    , size(innerPixels)
    , outerHeight(outer)
    , fonts(twipsX, twipsY)
{
    Rectangle(QRect(QPoint(0, 0), size), backColour); // as a new image starts
}

QByteArray SvgCanvas::Document() const
{
    QByteArray document;
    QXmlStreamWriter w(&document);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(0);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    w.writeAttribute(QStringLiteral("width"), Number(size.width()));
    w.writeAttribute(QStringLiteral("height"), Number(size.height()));
    w.writeAttribute(
        QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    w.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
    w.writeAttribute(QStringLiteral("font-family"), QString::fromLatin1(programFontFamily));
    for (const Element& e : elements) {
        w.writeStartElement(e.name);
        w.writeAttributes(e.attributes);
        if (!e.text.isEmpty())
            w.writeCharacters(e.text);
        w.writeEndElement();
    }
    w.writeEndDocument();
    return document;
}

SvgCanvas::Element& SvgCanvas::Add(const QString& name)
{
    Element& e = elements.emplace_back();
    e.name = name;
    return e;
}

int SvgCanvas::PixelX(Single x) const { return raster::ToPixel(x, twipsX); }

int SvgCanvas::PixelY(Single y) const { return raster::ToPixel(y, twipsY); }

int SvgCanvas::PenWidth() const { return std::max<int>(DrawWidth, 1); }

void SvgCanvas::Rectangle(const QRect& pixels, Double colour)
{
    QXmlStreamAttributes& a = Add(QStringLiteral("rect")).attributes;
    a.append(QStringLiteral("x"), Number(pixels.x()));
    a.append(QStringLiteral("y"), Number(pixels.y()));
    a.append(QStringLiteral("width"), Number(pixels.width()));
    a.append(QStringLiteral("height"), Number(pixels.height()));
    a.append(QStringLiteral("fill"), Colour(colour));
}

void SvgCanvas::Cls()
{
    elements.clear(); // all of it lies under the new background
    Rectangle(QRect(QPoint(0, 0), size), backColour);
    CurrentX = 0;
    CurrentY = 0;
}

void SvgCanvas::Stroke(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    const int px1 = PixelX(x1), py1 = PixelY(y1), px2 = PixelX(x2), py2 = PixelY(y2);
    const int w = PenWidth();
    if (px1 == px2 && py1 == py2) {
        Rectangle(raster::Dot(px1, py1, w), colour);
    } else {
        QXmlStreamAttributes& a = Add(QStringLiteral("line")).attributes;
        a.append(QStringLiteral("x1"), Number(px1 + 0.5));
        a.append(QStringLiteral("y1"), Number(py1 + 0.5));
        a.append(QStringLiteral("x2"), Number(px2 + 0.5));
        a.append(QStringLiteral("y2"), Number(py2 + 0.5));
        a.append(QStringLiteral("stroke"), Colour(colour));
        a.append(QStringLiteral("stroke-width"), Number(w));
        // Square ends cover the end pixels as the bitmap's thin lines and row or column bands do.
        const bool square = w == 1 || px1 == px2 || py1 == py2;
        a.append(
            QStringLiteral("stroke-linecap"), square ? QStringLiteral("square") : QStringLiteral("round"));
    }
    CurrentX = x2;
    CurrentY = y2;
}

void SvgCanvas::Line(Single x1, Single y1, Single x2, Single y2) { Stroke(x1, y1, x2, y2, ForeColor); }

void SvgCanvas::Line(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Stroke(x1, y1, x2, y2, colour);
}

void SvgCanvas::LineTo(Single x2, Single y2, Double colour) { Stroke(CurrentX, CurrentY, x2, y2, colour); }

void SvgCanvas::Box(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    const int w = PenWidth();
    const QRect bounds
        = raster::OutlineBounds(raster::PixelRect(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2)), w);
    if (raster::OutlineIsSolid(bounds, w)) {
        Rectangle(bounds, colour);
    } else {
        QXmlStreamAttributes& a = Add(QStringLiteral("rect")).attributes;
        a.append(QStringLiteral("x"), Number(bounds.x() + w / 2.0));
        a.append(QStringLiteral("y"), Number(bounds.y() + w / 2.0));
        a.append(QStringLiteral("width"), Number(bounds.width() - w));
        a.append(QStringLiteral("height"), Number(bounds.height() - w));
        a.append(QStringLiteral("fill"), QStringLiteral("none"));
        a.append(QStringLiteral("stroke"), Colour(colour));
        a.append(QStringLiteral("stroke-width"), Number(w));
    }
    CurrentX = x2;
    CurrentY = y2;
}

void SvgCanvas::FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Rectangle(raster::PixelRect(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2)), colour);
    CurrentX = x2;
    CurrentY = y2;
}

void SvgCanvas::Circle(
    Single x, Single y, Single radius, std::optional<Double> colour, std::optional<Single> aspect)
{
    const raster::HalfAxes axes = raster::EllipseHalfAxes(radius, aspect, twipsX, twipsY);
    const int cx = PixelX(x), cy = PixelY(y);
    const int w = PenWidth();
    const Double outline = colour.value_or(ForeColor);
    if (axes.b == 0) { // no height: the bitmap paints a row of outline pixels, the fill nowhere
        const int h = raster::HalfExtent(axes.a, w);
        const int rows = raster::HalfExtent(0, w);
        Rectangle(QRect(cx - h, cy - rows, 2 * h + 1, 2 * rows + 1), outline);
    } else {
        QXmlStreamAttributes& a = Add(QStringLiteral("ellipse")).attributes;
        a.append(QStringLiteral("cx"), Number(cx + 0.5));
        a.append(QStringLiteral("cy"), Number(cy + 0.5));
        a.append(QStringLiteral("rx"), Number(axes.a));
        a.append(QStringLiteral("ry"), Number(axes.b));
        a.append(QStringLiteral("fill"), FillStyle == 0 ? Colour(FillColor) : QStringLiteral("none"));
        a.append(QStringLiteral("stroke"), Colour(outline));
        a.append(QStringLiteral("stroke-width"), Number(w));
    }
    CurrentX = x;
    CurrentY = y;
}

void SvgCanvas::PSet(Single x, Single y)
{
    Rectangle(raster::Dot(PixelX(x), PixelY(y), PenWidth()), ForeColor);
    CurrentX = x;
    CurrentY = y;
}

void SvgCanvas::Print(std::string_view text)
{
    const Single lineHeight = TextHeight(text);
    if (!text.empty()) {
        Element& e = Add(QStringLiteral("text"));
        e.attributes.append(QStringLiteral("x"), Number(PixelX(CurrentX)));
        e.attributes.append(QStringLiteral("y"), Number(PixelY(CurrentY) + fonts.Ascent(FontSize)));
        e.attributes.append(QStringLiteral("font-size"), Number(fonts.PixelSize(FontSize)));
        e.attributes.append(QStringLiteral("fill"), Colour(ForeColor));
        // Runs of blanks, as in the caption, are kept rather than collapsed.
        e.attributes.append(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        e.text = FromUtf8(text);
    }
    CurrentX = 0;
    CurrentY += lineHeight;
}

Single SvgCanvas::TextWidth(std::string_view text) { return fonts.Width(FontSize, text); }

Single SvgCanvas::TextHeight(std::string_view) { return fonts.Height(FontSize); }

} // namespace orvanta
