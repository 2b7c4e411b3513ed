// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "ui/TapeLines.h"

#include <string>
#include <string_view>

#include "core/TapeFile.h"
#include "platform/store/LineStore.h"

LINE_FORMAT TapeLines::Format()
{
    const std::string_view strHeader = TapeFile::Header();
    return { QByteArray(strHeader.data(), static_cast<qsizetype>(strHeader.size())), [](QByteArrayView bytes) {
                // Only the valid part's end is asked for: no entry is kept.
                const CTapeRead read = TapeFile::Read(std::string_view(bytes.data(), bytes.size()), 0);
                return LINE_SCAN{ static_cast<qsizetype>(read.nValidEnd), static_cast<int>(read.rest) };
            } };
}

QByteArray TapeLines::Line(const CTapeEntry& entry)
{
    std::string str;
    TapeFile::AppendLine(str, entry);
    str.pop_back(); // the store adds the line feed
    return QByteArray::fromStdString(str);
}

bool TapeLines::ReadLine(const QByteArray& line, CTapeEntry& entry)
{
    return TapeFile::ReadLine(std::string_view(line.data(), line.size()), entry) == TapeFile::LineKind::Entry;
}

QString TapeLines::Folder()
{
    return CLineStore::StateHome() + u'/' + QString::fromLatin1(TapeFile::kFolderName);
}

QString TapeLines::FileName()
{
    return QString::fromLatin1(TapeFile::kFileName);
}
