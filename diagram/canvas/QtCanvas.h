// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of a picture box, painted into a persistent QImage (the box's AutoRedraw image).
//
//   QtCanvas picture(Rgb(255, 255, 255), s.twipsPerPixelX, s.twipsPerPixelY);
//   picture.SetSize(s.diagramWidth, s.diagramHeight, 2, widget->devicePixelRatioF());
//   picture.SetChangedHandler([widget] { widget->update(); });
//   DrawDiagram(s, picture, label1, label4);    // one QPainter for the whole drawing, then the
//                                                // changed handler runs once; the same picture
//                                                // again leaves the image as it is
//   {
//       QtCanvas::Session session(picture);      // the same for any other drawing
//       picture.Cls();
//       picture.Circle(...);
//   }
//   painter.drawImage(innerTopLeft, picture.Image());   // in the widget's paintEvent
//
// Lines, boxes, circles and fills are aliased, so every colour comes out exactly as given. Text is
// antialiased, in programFontFamily at FontSize points x 20 / twipsPerPixelY pixels, so that no
// screen DPI changes the metrics (diagram/canvas/CanvasText.h); Print puts the top of the text at
// CurrentY.
//
// High-density screens: at device pixel ratio r the image is the inner size x r device pixels and
// carries setDevicePixelRatio(r); every model pixel becomes r x r device pixels, so the geometry is
// the same and the text is drawn at the full resolution. At ratio 1 the image is exactly the inner
// area: 496 x 371 pixels for a 7500 x 5625-twip box at 15 twips per pixel with a 2-pixel border.
// Below ratio 1 the image is drawn as at 1 (Qt's painters never paint below it).

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "diagram/canvas/Canvas.h"
#include "diagram/canvas/CanvasText.h"
#include "diagram/canvas/ChangedArea.h"
#include "diagram/canvas/Painting.h"
#include "diagram/canvas/PixelGeometry.h"
#include "diagram/canvas/Primitive.h"

namespace orvanta {

class QtCanvas final : private Surface, public Canvas {
public:
    // backColor: packed RGB, what Cls fills with (white for the diagram, button face for the
    // globe). The ratios are the screen's twips per pixel. The image is empty until SetSize.
    QtCanvas(Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY);
    ~QtCanvas() override;

    // Outer size of the box in twips, its border width in pixels on each side, and the screen's
    // device pixel ratio. The image becomes the inner area (outer pixels - 2 x border) x ratio (a
    // ratio below 1 counts as 1), filled with the background colour; the drawing state is kept.
    // Allowed inside a Session.
    void SetSize(Single outerWidth, Single outerHeight, int borderPixels, qreal devicePixelRatio = 1.0);

    // Runs after the image has changed: when a drawing (a Session) that painted ends, after an
    // operation drawn outside one, and after SetSize. The window uses it to schedule a repaint of
    // ChangedPixels().
    void SetChangedHandler(std::function<void()> handler);
    // The model pixels that the change just told of may have changed: outside them the image is as
    // it was at the change before. In an image of 2^21 device pixels or more at a whole device pixel
    // ratio (a large picture on a high-density screen) the canvas notes what it paints to find them
    // (diagram/canvas/ChangedArea.h), and the area is empty when nothing changed; otherwise, where a
    // copy of the image to the screen costs less than the notes, it is the whole image.
    const QRegion& ChangedPixels() const { return changedArea; }

    const QImage& Image() const { return image; }
    Double BackColor() const { return backColour; }
    Single Width() const { return outerWidth; } // outer width in twips
    using Canvas::Height; // outer height in twips
    int InnerWidthPixels() const { return innerWidth; } // model pixels
    int InnerHeightPixels() const { return innerHeight; }
    // The canvas as a value, for a drawing of the same picture on another surface.
    CanvasFormat Format() const;

    // A whole drawing, for its lifetime (DrawDiagram brackets its own with BeginDrawing): one
    // QPainter for all its operations, and the picture kept. Sessions nest; the painter closes,
    // and the changed handler runs, when the outermost one ends. An operation called outside any
    // Session opens a painter for that call alone, and paints over the picture.
    //
    // The picture of a drawing is the primitives its operations give the image, in order; the image
    // holds the last picture painted. A drawing of the same primitives is not painted again: its
    // operations keep the drawing state but leave the pixels, and the changed handler does not
    // run. Whatever the drawing reads, the same primitives paint the same pixels, so no list of its
    // inputs is kept. A drawing that differs is painted from its first primitive on. Only a picture
    // that starts with Cls is held (so what lay there before does not matter); an operation
    // outside a drawing, and SetSize, forget it.
    class Session {
    public:
        explicit Session(QtCanvas& canvas);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        QtCanvas& canvas;
    };

private:
    // The surface: each primitive painted on the image.
    void Open() override;
    void Close() override;
    void Clear() override;
    void DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour) override;
    void DrawFill(const QRect& pixels, Double colour) override;
    void DrawFrame(const QRect& bounds, int width, Double colour) override;
    void DrawEllipse(int cx, int cy, raster::HalfAxes axes, int width, Double outline,
        std::optional<Double> fill) override;
    void DrawText(int x, int top, std::string_view text, Single fontSize, Double colour) override;
    Single TextAdvance(std::string_view text, Single fontSize) override;
    Single LineSpacing(Single fontSize) override;
    Single OuterHeight() const override { return outerHeight; }

    // Each primitive given the image: in a drawing that so far repeats the picture held, nothing is
    // painted while it goes on repeating it; otherwise it is painted.
    void Draw(Primitive primitive);
    void DrawNew(Primitive primitive);
    void PaintFromStart(); // the held picture's primitives that the new one has repeated
    void Paint(const Primitive& primitive);
    void Reached(const Primitive& primitive); // notes what it may reach, while tracking
    void ForgetPicture();
    void ClosePainter();
    QPainter* Painting(); // the open painter; none without an image
    void Changed(); // tells the changed handler, with the area

    Double backColour;
    Single outerWidth = 0;
    Single outerHeight = 0;
    int innerWidth = 0;
    int innerHeight = 0;
    QImage image;
    std::unique_ptr<QPainter> painter;
    int sessionDepth = 0;
    std::function<void()> changed;
    static constexpr qint64 largeImage = qint64(1) << 21; // device pixels
    bool tracking = false;
    ChangedArea area; // what the painted primitives reached, while tracking
    QRegion changedArea;
    QRegion wholeImage; // the model pixels of the whole image
    Picture held; // the picture the image holds, or the one being drawn; none: empty
    bool repeating = false; // the drawing has so far given the held picture's primitives
    std::size_t repeated = 0; // how many
    bool holdable = false; // the drawing started with Cls
    painting::EllipseCache ellipses;
    CanvasText fonts;
};

} // namespace orvanta
