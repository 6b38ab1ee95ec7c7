// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program as the desktop knows it: its name and version, the id that its desktop entry, its
// icon and its AppStream metadata share, and its icon, the about box's picture.

// Gives the program its name and version; needs no application object yet.
void IdentifyProgram();
// Tells the desktop which entry started the program, and gives its windows the icon. Needs the
// application object.
void IdentifyToDesktop();
// The icon at every size it comes in.
QIcon ProgramIcon();
