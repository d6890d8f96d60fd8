// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows a picture from the program's resources, stretched to its size or at the
// picture's own size from its top-left corner. It takes neither the focus nor any event of its own.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace orvanta {

class ImageBox final : public QWidget {
    Q_OBJECT

public:
    enum class Fit { OwnSize, Stretch };

    ImageBox(const QString& resource, Fit fit, QWidget* parent);
    const QPixmap& Picture() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    Fit fit;
};

} // namespace orvanta
