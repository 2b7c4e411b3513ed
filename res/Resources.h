// The calculator's resources: its two dialog templates, string table, icon
// and version block, for AfxSetResourceTable.
#pragma once

struct RESOURCETABLE;

const RESOURCETABLE& VornicResources();
