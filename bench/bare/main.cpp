// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets program, built with the program's flags: one window holding a label, shown
// maximised. bench/instructions/end-to-end.sh measures its start-up beside the program's, as the
// floor that any Qt Widgets window on the same display starts from.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("A bare Qt window"));
    label.setWindowTitle(QStringLiteral("Bare Qt window"));
    label.showMaximized();
    return QApplication::exec();
}
