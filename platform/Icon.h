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

// Where an icon of iconSize sits centred in an area of areaSize: half of what
// is left over, rounded up, in integer arithmetic.
QPoint AfxCenterIcon(QSize areaSize, QSize iconSize);
