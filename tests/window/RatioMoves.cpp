// SPDX-License-Identifier: GPL-3.0-or-later
// The window, started as the program's own main starts it, through a fixed series of settings, each
// followed by a move to another screen: what it shows after each step, for ratio-moves.sh to hold
// against the same steps in a window started at that step's ratio. One argument a step, the name of
// the screen to move the window to after that step's setting, or "-" to leave it where it is; for
// each step one line:
//
//   step <n> at <ratio>: diagram <sha-256> globe <sha-256> copy <sha-256> window <sha-256>
//
// the diagram's and the globe's kept images, the copied picture and a full repaint of the window.
// A move that changes the State, runs a refresh or leaves a picture at another ratio than the
// window's is a fault: a line "fault: ..." says so and the exit status is 1, as it is when Qt warned.
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <tuple>

#include "tests/support/ProgramStart.h"
#include "tests/support/RefreshCount.h"
#include "tests/support/Waits.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace {

using orvanta::Form1;

// Each step's setting, made as the user's change would make it: the year view at start-up, a
// latitude, a zoom, shadow mode and an hour in it, the year view again, another month.
const std::array<std::function<void(Form1&)>, 7> settings { [](Form1&) {},
    [](Form1& f) { f.HScroll1->SetValue(4000); }, [](Form1& f) { f.HScroll7->SetValue(3); },
    [](Form1& f) { f.Check3->setChecked(true); }, [](Form1& f) { f.HScroll6->SetValue(15); },
    [](Form1& f) { f.Command2->click(); }, [](Form1& f) { f.HScroll4->SetValue(12); } };

QByteArray Hash(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(rgb.width()) + "x" + QByteArray::number(rgb.height()) + "@"
        + QByteArray::number(rgb.devicePixelRatio()));
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(
            reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype { rgb.width() } * 4));
    return hash.result().toHex().left(16);
}

// The State's fields that the drawings of the diagram and the globe write, the working ones and
// those the year view's DayHours sets: a move that drew on the State itself would change them.
auto DrawnFields(const orvanta::State& s)
{
    return std::tuple(s.angle, s.penColour, s.palette, s.sampleIndex, s.currentHour, s.curveIndex, s.month,
        s.day, s.dayOfYear, s.declination, s.lastSampleIndex, s.sampleHour, s.sampleAzimuth, s.sampleAltitude,
        s.sunriseHour, s.sunsetHour, s.globeRadius, s.globeCentreX, s.globeCentreY);
}

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

// The window on another screen, as a window manager moves it there; false when there is no such
// screen, or the move changed what the pictures show.
bool MoveTo(Form1& form, const char* name)
{
    QScreen* screen = ScreenNamed(name);
    if (!screen) {
        std::printf("fault: no screen named %s\n", name);
        return false;
    }
    const auto before = DrawnFields(form.state);
    const orvanta::test::RefreshCount refreshes;
    const QString description = form.Picture1->accessibleDescription();
    // On the screen, and at its place, as a window manager moves it: Qt 6.11 takes a window's
    // screen from where it lies, and one left where it was goes back to its old screen.
    form.setScreen(screen);
    form.move(screen->availableGeometry().topLeft());
    form.showNormal(); // and maximised there, as the window manager lays it out on its new screen
    form.showMaximized();
    // The move is done once the window is maximised on the new screen; what its resize there posts
    // (the layouts' requests, and the scroll area's answer to them) is run before the pictures are
    // looked at.
    if (!QTest::qWaitFor([&] { return form.windowHandle()->screen() == screen && form.isMaximized(); },
            orvanta::test::patience)
        || !orvanta::test::RunTimersDueWithin(0)) {
        std::printf("fault: the window never came to %s\n", name);
        return false;
    }
    bool same = true;
    if (DrawnFields(form.state) != before) {
        std::printf("fault: the move to %s changed the State\n", name);
        same = false;
    }
    if (refreshes.Of(form) != orvanta::test::Refreshes {}
        || form.Picture1->accessibleDescription() != description) {
        std::printf("fault: the move to %s ran a refresh\n", name);
        same = false;
    }
    return same;
}

} // namespace

int main(int argc, char* argv[])
{
    orvanta::test::ProgramStart start(argc, argv);
    if (argc - 1 != static_cast<int>(settings.size())) {
        std::fprintf(stderr, "usage: ratio_moves SCREEN... (%zu of them, - for none)\n", settings.size());
        return 2;
    }
    bool faultless = true;
    {
        Form1 form;
        QApplication::setFont(form.font());
        form.showMaximized();
        QApplication::processEvents();
        for (std::size_t step = 0; step < settings.size(); ++step) {
            settings[step](form);
            QApplication::processEvents();
            const char* screen = argv[step + 1];
            if (std::strcmp(screen, "-") != 0)
                faultless = MoveTo(form, screen) && faultless;
            const qreal ratio = form.devicePixelRatioF();
            const QImage& diagram = form.Picture1->Canvas().Image();
            const QImage& globe = form.Picture3->Canvas().Image();
            if (diagram.devicePixelRatio() != ratio || globe.devicePixelRatio() != ratio) {
                std::printf("fault: at step %zu the pictures are drawn at %g and %g on a window at %g\n",
                    step, diagram.devicePixelRatio(), globe.devicePixelRatio(), ratio);
                faultless = false;
            }
            form.CopPic->trigger();
            std::printf("step %zu at %g: diagram %s globe %s copy %s window %s\n", step, ratio,
                Hash(diagram).constData(), Hash(globe).constData(),
                Hash(QGuiApplication::clipboard()->image()).constData(),
                Hash(form.grab().toImage()).constData());
        }
    }
    return faultless && start.Warnings() == 0 ? 0 : 1;
}
