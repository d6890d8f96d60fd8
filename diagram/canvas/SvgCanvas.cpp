// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/SvgCanvas.h"

#include <QXmlStreamWriter>

#include "assets/ProgramFont.h"
#include "diagram/canvas/Colour.h"

namespace orvanta {

namespace {

QString Number(double value) { return QString::number(value, 'g', 7); }

QString Colour(Double rgb) { return ToQColor(rgb).name(); }

} // namespace

SvgCanvas::SvgCanvas(
    Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY, QSize innerPixels, Single outer)
    : Canvas(*this, twipsPerPixelX, twipsPerPixelY)
    , backColour(backColor)
    , size(innerPixels)
    , outerHeight(outer)
    , fonts(TwipsPerPixelX(), TwipsPerPixelY())
{
    DrawFill(QRect(QPoint(0, 0), size), backColour); // as a new image starts
}

SvgCanvas::SvgCanvas(const CanvasFormat& format)
    : SvgCanvas(format.backColour, format.twipsPerPixelX, format.twipsPerPixelY,
        QSize(format.innerWidth, format.innerHeight), format.outerHeight)
{
    FontSize = format.fontSize;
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

void SvgCanvas::DrawFill(const QRect& pixels, Double colour)
{
    QXmlStreamAttributes& a = Add(QStringLiteral("rect")).attributes;
    a.append(QStringLiteral("x"), Number(pixels.x()));
    a.append(QStringLiteral("y"), Number(pixels.y()));
    a.append(QStringLiteral("width"), Number(pixels.width()));
    a.append(QStringLiteral("height"), Number(pixels.height()));
    a.append(QStringLiteral("fill"), Colour(colour));
}

void SvgCanvas::Clear()
{
    elements.clear(); // all of it lies under the new background
    DrawFill(QRect(QPoint(0, 0), size), backColour);
}

void SvgCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    if (x1 == x2 && y1 == y2) {
        DrawFill(raster::Dot(x1, y1, width), colour);
        return;
    }
    QXmlStreamAttributes& a = Add(QStringLiteral("line")).attributes;
    a.append(QStringLiteral("x1"), Number(x1 + 0.5));
    a.append(QStringLiteral("y1"), Number(y1 + 0.5));
    a.append(QStringLiteral("x2"), Number(x2 + 0.5));
    a.append(QStringLiteral("y2"), Number(y2 + 0.5));
    a.append(QStringLiteral("stroke"), Colour(colour));
    a.append(QStringLiteral("stroke-width"), Number(width));
    // Square ends cover the end pixels as the bitmap's thin lines and row or column bands do.
    const bool square = width == 1 || x1 == x2 || y1 == y2;
    a.append(QStringLiteral("stroke-linecap"), square ? QStringLiteral("square") : QStringLiteral("round"));
}

void SvgCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    QXmlStreamAttributes& a = Add(QStringLiteral("rect")).attributes;
    a.append(QStringLiteral("x"), Number(bounds.x() + width / 2.0));
    a.append(QStringLiteral("y"), Number(bounds.y() + width / 2.0));
    a.append(QStringLiteral("width"), Number(bounds.width() - width));
    a.append(QStringLiteral("height"), Number(bounds.height() - width));
    a.append(QStringLiteral("fill"), QStringLiteral("none"));
    a.append(QStringLiteral("stroke"), Colour(colour));
    a.append(QStringLiteral("stroke-width"), Number(width));
}

void SvgCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    if (axes.b == 0) { // no height: the bitmap paints a row of outline pixels, the fill nowhere
        const int h = raster::HalfExtent(axes.a, width);
        const int rows = raster::HalfExtent(0, width);
        DrawFill(QRect(cx - h, cy - rows, 2 * h + 1, 2 * rows + 1), outline);
        return;
    }
    QXmlStreamAttributes& a = Add(QStringLiteral("ellipse")).attributes;
    a.append(QStringLiteral("cx"), Number(cx + 0.5));
    a.append(QStringLiteral("cy"), Number(cy + 0.5));
    a.append(QStringLiteral("rx"), Number(axes.a));
    a.append(QStringLiteral("ry"), Number(axes.b));
    a.append(QStringLiteral("fill"), fill ? Colour(*fill) : QStringLiteral("none"));
    a.append(QStringLiteral("stroke"), Colour(outline));
    a.append(QStringLiteral("stroke-width"), Number(width));
}

void SvgCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    if (text.empty())
        return;
    Element& e = Add(QStringLiteral("text"));
    e.attributes.append(QStringLiteral("x"), Number(x));
    e.attributes.append(QStringLiteral("y"), Number(top + fonts.Ascent(fontSize)));
    e.attributes.append(QStringLiteral("font-size"), Number(fonts.PixelSize(fontSize)));
    e.attributes.append(QStringLiteral("fill"), Colour(colour));
    // Runs of blanks, as in the caption, are kept rather than collapsed.
    e.attributes.append(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    e.text = FromUtf8(text);
}

Single SvgCanvas::TextAdvance(std::string_view text, Single fontSize) { return fonts.Width(fontSize, text); }

Single SvgCanvas::LineSpacing(Single fontSize) { return fonts.Height(fontSize); }

} // namespace orvanta
