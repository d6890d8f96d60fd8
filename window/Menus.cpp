// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: copies to the clipboard, the help messages and the exit.
#include <QLabel>

#include "diagram/DiagramSvg.h"
#include "export/Clipboard.h"
#include "export/HelpMessages.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"

namespace orvanta {

// The bitmap is the picture as the window shows it; the drawing beside it is drawn afresh from the
// same State, on a canvas of the same size, so the two show the same diagram. It is drawn when a
// program first asks for it, from the State and the captions as they are now.
void Form1::CopPic_Click()
{
    const QtCanvas& picture = Picture1->Canvas();
    CopyImage(picture.Image(),
        [s = state, format = picture.Format(), latitude = Caption(*Label1), date = Caption(*Label4)] {
            return DiagramSvg(s, format, latitude, date);
        });
}

void Form1::CopTab_Click()
{
    const std::string date = Caption(*Label4);
    const std::string declination = Caption(*Label10);
    CopyText(CoordinatesText(state, date, declination), CoordinatesHtml(state, date, declination));
}

void Form1::MGlossary_Click() { ShowMessage(this, Glossary(state)); }

void Form1::MRefer_Click() { ShowMessage(this, References(state)); }

void Form1::Sobre_Click() { ShowMessage(this, About(state)); }

void Form1::Sair_Click() { close(); }

} // namespace orvanta
