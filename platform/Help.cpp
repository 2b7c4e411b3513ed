// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Help.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

std::string AfxHelpFilePath(std::string_view strExePath)
{
    const size_t nSlash = strExePath.rfind('/');
    const size_t nName = nSlash == std::string_view::npos ? 0 : nSlash + 1;
    const size_t nDot = strExePath.rfind('.');
    size_t nEnd = strExePath.size();
    // The dot must lie past the name's first character: in "/opt/a.b/prog" the dot at 6 comes
    // before the name at 9, so nothing is cut and ".HLP" goes on the end.
    if (nDot != std::string_view::npos && nDot > nName)
        nEnd = nDot;
    return std::string(strExePath.substr(0, nEnd)) + ".HLP";
}

bool AfxOpenHelpFile(const std::string& strPath)
{
    // The path is in the file system's encoding, not Windows-1252, hence decodeName and not
    // AfxToQString.
    const QFileInfo file(QFile::decodeName(strPath.c_str()));
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
