// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Icons from the resource table. An icon is loaded once and lives as long as
// the application object; HICON refers to it.
#pragma once

#include <QPoint>
#include <QSize>

#include "platform/Afx.h"

class QIcon;
using HICON = const QIcon*;

// The standard size of a large icon, in pixels.
constexpr int AFX_CXICON = 32;
constexpr int AFX_CYICON = 32;

// Icon group nID with every image it holds; nullptr when there is none.
HICON AfxLoadIcon(UINT nID);

// The icon a window offers the window manager: the large icon's images of
// AFX_CXICON and up and the small icon's smaller ones, each at its own pixels
// whatever the scale factor, so that a window manager is never handed a
// small image to scale up. Either may be nullptr.
QIcon AfxWindowIcon(HICON hIconBig, HICON hIconSmall);

// Where an icon of iconSize sits centred in an area of areaSize: half of what
// is left over, rounded up, in integer arithmetic.
QPoint AfxCenterIcon(QSize areaSize, QSize iconSize);
