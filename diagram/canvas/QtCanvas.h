// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of a picture box, painted into a persistent QImage (the box's AutoRedraw image).
//
//   QtCanvas picture(Rgb(255, 255, 255), s.twipsPerPixelX, s.twipsPerPixelY);
//   picture.SetSize(s.diagramWidth, s.diagramHeight, 2, widget->devicePixelRatioF());
//   picture.SetChangedHandler([widget] { widget->update(); });
//   DrawDiagram(s, picture, label1, label4);    // one QPainter for the whole drawing, then the
//                                                // changed handler runs once
//   {
//       QtCanvas::Session session(picture);      // the same for any other sequence of operations
//       picture.Cls();
//       picture.Circle(...);
//   }
//   painter.drawImage(innerTopLeft, picture.Image());   // in the widget's paintEvent
//
// Pixel model. A position in twips lies in the model pixel (floor(x / twipsPerPixelX),
// floor(y / twipsPerPixelY)). Lines, boxes, circles and fills are aliased, so every colour comes out
// exactly as given: a line or box covers the pixels of both its end points, PSet paints one pixel,
// a pen of DrawWidth n is n pixels wide. Text is antialiased, in programFontFamily at FontSize
// points x 20 / twipsPerPixelY pixels, so that no screen DPI changes the metrics; TextWidth and
// TextHeight are whole pixels (in twips). Print puts the top of the text at CurrentY.
//
// High-density screens: at device pixel ratio r the image is the inner size x r device pixels and
// carries setDevicePixelRatio(r); every model pixel becomes r x r device pixels, so the geometry is
// the same and the text is drawn at the full resolution. At ratio 1 the image is exactly the inner
// area: 496 x 371 pixels for a 7500 x 5625-twip box at 15 twips per pixel with a 2-pixel border.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "diagram/canvas/Canvas.h"
#include "diagram/canvas/CanvasText.h"
#include "diagram/canvas/Raster.h"

namespace orvanta {

// A packed RGB value (red + 256 x green + 65536 x blue) as an opaque QColor.
QColor ToQColor(Double rgb);

class QtCanvas final : public Canvas {
public:
    // backColor: packed RGB, what Cls fills with (white for the diagram, button face for the
    // globe). The ratios are the screen's twips per pixel. The image is empty until SetSize.
    QtCanvas(Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Outer size of the box in twips, its border width in pixels on each side, and the screen's
    // device pixel ratio. The image becomes the inner area (outer pixels - 2 x border) x ratio,
    // filled with the background colour; the drawing state is kept. Allowed inside a Session.
    void SetSize(Single outerWidth, Single outerHeight, int borderPixels, qreal devicePixelRatio = 1.0);

    // Runs after the image has changed: when a Session ends, after an operation drawn outside a
    // Session, and after SetSize. The window uses it to schedule a repaint.
    void SetChangedHandler(std::function<void()> handler);

    const QImage& Image() const { return image; }
    Double BackColor() const { return backColour; }
    Single Width() const { return outerWidth; } // outer width in twips
    Single Height() const override { return outerHeight; } // outer height in twips
    int InnerWidthPixels() const { return innerWidth; } // model pixels
    int InnerHeightPixels() const { return innerHeight; }
    Integer TwipsPerPixelX() const { return twipsX; }
    Integer TwipsPerPixelY() const { return twipsY; }

    // Keeps one QPainter open on the image for its lifetime, so that a whole drawing costs one
    // painter (DrawDiagram opens one itself through BeginDrawing). Sessions nest; the painter
    // closes, and the changed handler runs, when the outermost one ends. An operation called
    // outside any Session opens a painter for that call alone.
    class Session {
    public:
        explicit Session(QtCanvas& canvas);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        QtCanvas& canvas;
    };

    // What a Session does, for callers that bracket a drawing through the Canvas interface.
    void BeginDrawing() override { Begin(); }
    void EndDrawing() override { End(); }

    void Cls() override;
    void Line(Single x1, Single y1, Single x2, Single y2) override;
    void Line(Single x1, Single y1, Single x2, Single y2, Double colour) override;
    void LineTo(Single x2, Single y2, Double colour) override;
    void Box(Single x1, Single y1, Single x2, Single y2, Double colour) override;
    void FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour) override;
    void Circle(Single x, Single y, Single radius, std::optional<Double> colour = std::nullopt,
        std::optional<Single> aspect = std::nullopt) override;
    void PSet(Single x, Single y) override;
    void Print(std::string_view text = {}) override;
    Single TextWidth(std::string_view text) override;
    Single TextHeight(std::string_view text) override;

private:
    void Begin();
    void End();
    void ClosePainter();
    QPainter& Painter(); // the open painter, set up for the current state
    void Touched(); // ends an operation: runs the changed handler outside a Session
    void StrokeSegment(QPainter& p, Single x1, Single y1, Single x2, Single y2, Double colour);

    Double backColour;
    Integer twipsX;
    Integer twipsY;
    Single outerWidth = 0;
    Single outerHeight = 0;
    int innerWidth = 0;
    int innerHeight = 0;
    QImage image;
    std::unique_ptr<QPainter> painter;
    int sessionDepth = 0;
    std::function<void()> changed;
    raster::EllipseCache ellipses;
    CanvasText fonts;
};

} // namespace orvanta
