// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: copies to the clipboard, the help messages and the exit.
#include <QLabel>

#include "export/Clipboard.h"
#include "export/HelpMessages.h"
#include "window/Form1.h"
#include "window/PictureBox.h"

namespace orvanta {

void Form1::CopPic_Click() { CopyImage(Picture1->Canvas().Image()); }

void Form1::CopTab_Click() { CopyText(CoordinatesText(state, Caption(*Label4), Caption(*Label10))); }

void Form1::MGlossary_Click() { ShowMessage(this, Glossary(state)); }

void Form1::MRefer_Click() { ShowMessage(this, References(state)); }

void Form1::Sobre_Click() { ShowMessage(this, About(state)); }

void Form1::Sair_Click() { close(); }

} // namespace orvanta
