// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/SvgCanvas.h"

#include "assets/ProgramFont.h"
#include "diagram/canvas/Colour.h"

namespace orvanta {

namespace {

// 0xRRGGBB, as the bitmap paints it.
std::uint32_t Colour(Double rgb) { return ToQColor(rgb).rgb() & 0xffffffu; }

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

// Besides the geometry and background, the font size is carried over, so text printed before any
// change of FontSize comes out at the size the format holds.
SvgCanvas::SvgCanvas(const CanvasFormat& format)
    : SvgCanvas(format.backColour, format.twipsPerPixelX, format.twipsPerPixelY,
        QSize(format.innerWidth, format.innerHeight), format.outerHeight)
{
    FontSize = format.fontSize;
}

QByteArray SvgCanvas::Document() const
{
    const std::string document
        = SvgDocument(elements.Bytes(), size.width(), size.height(), programFontFamily);
    return QByteArray(document.data(), static_cast<qsizetype>(document.size()));
}

void SvgCanvas::DrawFill(const QRect& pixels, Double colour)
{
    elements.Open("rect")
        .Number("x", pixels.x())
        .Number("y", pixels.y())
        .Number("width", pixels.width())
        .Number("height", pixels.height())
        .Colour("fill", Colour(colour))
        .Close();
}

void SvgCanvas::Clear()
{
    // Dropping the covered elements keeps the document from growing with every redraw; the
    // background rectangle must then be added again, as the first element.
    elements.Clear(); // all of it lies under the new background
    DrawFill(QRect(QPoint(0, 0), size), backColour);
}

void SvgCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    // A stroke without length has no direction to run in, so it becomes the filled pixels of its
    // dot rather than a line element.
    if (x1 == x2 && y1 == y2) {
        DrawFill(raster::Dot(x1, y1, width), colour);
        return;
    }
    // Square ends cover the end pixels as the bitmap's thin lines and row or column bands do.
    const bool square = width == 1 || x1 == x2 || y1 == y2;
    // The ends lie at pixel centres and the cap adds half the width beyond them. At width 1, a row
    // from pixel 2 to pixel 5 runs from 2.5 to 5.5 and covers 2 to 6, exactly those four pixels.
    elements.Open("line")
        .Number("x1", x1 + 0.5)
        .Number("y1", y1 + 0.5)
        .Number("x2", x2 + 0.5)
        .Number("y2", y2 + 0.5)
        .Colour("stroke", Colour(colour))
        .Number("stroke-width", width)
        .Text("stroke-linecap", square ? "square" : "round")
        .Close();
}

void SvgCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    // SVG centres a stroke on its path, so the rectangle is inset by half the width to keep the
    // outline within bounds. For x = 0, 10 pixels wide and width 2, the path runs from 1 to 9 and
    // the stroke covers 0 to 2 and 8 to 10.
    elements.Open("rect")
        .Number("x", bounds.x() + width / 2.0)
        .Number("y", bounds.y() + width / 2.0)
        .Number("width", bounds.width() - width)
        .Number("height", bounds.height() - width)
        .Text("fill", "none")
        .Colour("stroke", Colour(colour))
        .Number("stroke-width", width)
        .Close();
}

void SvgCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    // SVG does not render an ellipse whose ry is 0, outline included, so this case needs a
    // rectangle. Extents h = 5 and rows = 0 give 11 by 1 pixels.
    if (axes.b == 0) { // no height: the bitmap paints a row of outline pixels, the fill nowhere
        const int h = raster::HalfExtent(axes.a, width);
        const int rows = raster::HalfExtent(0, width);
        DrawFill(QRect(cx - h, cy - rows, 2 * h + 1, 2 * rows + 1), outline);
        return;
    }
    elements.Open("ellipse")
        .Number("cx", cx + 0.5)
        .Number("cy", cy + 0.5)
        .Number("rx", axes.a)
        .Number("ry", axes.b);
    // The element is still open here, and its remaining attributes must be added before Close. An
    // SVG shape without a fill attribute is painted black, hence the explicit none.
    if (fill)
        elements.Colour("fill", Colour(*fill));
    else
        elements.Text("fill", "none");
    elements.Colour("stroke", Colour(outline)).Number("stroke-width", width).Close();
}

// SVG places text by its baseline, so the ascent is added to the top row: top 20 with an ascent of
// 11 gives y = 31.
void SvgCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    if (text.empty())
        return;
    // Runs of blanks, as in the caption, are kept rather than collapsed.
    elements.Open("text")
        .Number("x", x)
        .Number("y", top + fonts.Ascent(fontSize))
        .Number("font-size", fonts.PixelSize(fontSize))
        .Colour("fill", Colour(colour))
        .Text("xml:space", "preserve")
        .Close(text);
}

// Measured with the same fonts object that gives DrawText its ascent and pixel size, so advances
// and drawn text rest on one set of metrics.
Single SvgCanvas::TextAdvance(std::string_view text, Single fontSize) { return fonts.Width(fontSize, text); }

Single SvgCanvas::LineSpacing(Single fontSize) { return fonts.Height(fontSize); }

} // namespace orvanta
