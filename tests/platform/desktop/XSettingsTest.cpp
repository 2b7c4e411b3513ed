// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Reading the bytes of the _XSETTINGS_SETTINGS property.
#include <QTest>

#include <string>

#include "platform/desktop/XSettings.h"

namespace
{
// Builds a property in either byte order.
class CProperty
{
public:
    // The count goes into the header exactly as given and is never checked against what is
    // appended later, so a test can announce more settings than it writes. The header is 12 bytes:
    // the order byte, three of padding, the serial and the count.
    explicit CProperty(bool bMsbFirst, uint32_t nCount) : m_bMsbFirst(bMsbFirst)
    {
        m_str += static_cast<char>(bMsbFirst ? 1 : 0);
        m_str += std::string(3, '\0');
        Card32(7); // serial
        Card32(nCount);
    }
    CProperty& Integer(const std::string& strName, int32_t n)
    {
        Head(0, strName);
        Card32(static_cast<uint32_t>(n));
        return *this;
    }
    CProperty& String(const std::string& strName, const std::string& strValue)
    {
        // The length written is the unpadded one; only the bytes that follow are filled up to a
        // multiple of four.
        Head(1, strName);
        Card32(static_cast<uint32_t>(strValue.size()));
        Padded(strValue);
        return *this;
    }
    CProperty& Color(const std::string& strName)
    {
        Head(2, strName);
        // A colour's value is eight bytes, and their content is filler. What matters is the size,
        // because a setting placed after the colour is found only if exactly eight bytes are
        // skipped.
        m_str += std::string(8, '\x7f');
        return *this;
    }
    std::string m_str;

private:
    // Writes what each kind of setting begins with, so the value must follow directly. For a
    // one-letter name that is 4 + 4 + 4 = 12 bytes: type, padding and name length, then the padded
    // name, then the serial.
    void Head(char nType, const std::string& strName)
    {
        m_str += nType;
        m_str += '\0';
        Card16(static_cast<uint16_t>(strName.size()));
        Padded(strName);
        Card32(3); // last change
    }
    void Padded(const std::string& str)
    {
        m_str += str;
        // The outer remainder keeps a length that is already a multiple of four from getting four
        // extra bytes: 15 characters get one NUL, 16 get none.
        m_str += std::string((4 - str.size() % 4) % 4, '\0');
    }
    void Card16(uint16_t n) { Bytes(n, 2); }
    void Card32(uint32_t n) { Bytes(n, 4); }
    void Bytes(uint32_t n, int nBytes)
    {
        // The cast keeps the low eight bits of each shift. For the 16-bit value 15, most
        // significant first shifts by 8 and then 0 and gives 00 0f; the other order gives 0f 00.
        for (int i = 0; i < nBytes; ++i)
            m_str += static_cast<char>(m_bMsbFirst ? n >> (8 * (nBytes - 1 - i)) : n >> (8 * i));
    }
    bool m_bMsbFirst;
};

// A missing name and a setting of another type both give the marker, so a comparison fails with a
// readable value instead of throwing.
std::string Text(const XSETTINGSMAP& map, const char* pszName)
{
    const auto it = map.find(pszName);
    const std::string* p = it == map.end() ? nullptr : std::get_if<std::string>(&it->second);
    return p ? *p : "<none>";
}

int Number(const XSETTINGSMAP& map, const char* pszName)
{
    const auto it = map.find(pszName);
    const int* p = it == map.end() ? nullptr : std::get_if<int>(&it->second);
    return p ? *p : -12345;
}
} // namespace

class CXSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsBothByteOrders_data()
    {
        QTest::addColumn<bool>("bMsbFirst");
        QTest::newRow("least significant byte first") << false;
        QTest::newRow("most significant byte first") << true;
    }
    void readsBothByteOrders()
    {
        QFETCH(bool, bMsbFirst);
        CProperty property(bMsbFirst, 4);
        // The colour stands before the last integer on purpose: "Net/Negative" is read correctly
        // only if the colour was stepped over, not merely ignored.
        property.String("Gtk/FontName", "DejaVu Serif 13")
            .Integer("Net/DoubleClickTime", 321)
            .Color("Gtk/ColorPalette")
            .Integer("Net/Negative", -2);
        const XSETTINGSMAP map = AfxParseXSettings(property.m_str);
        QCOMPARE(map.size(), size_t(3)); // the colour is left out
        QCOMPARE(Text(map, "Gtk/FontName"), std::string("DejaVu Serif 13"));
        QCOMPARE(Number(map, "Net/DoubleClickTime"), 321);
        QCOMPARE(Number(map, "Net/Negative"), -2);
    }

    // Every cut of a valid property keeps the settings wholly before the
    // cut and never reads past the end.
    void truncatedPropertyKeepsWhatCameBefore()
    {
        CProperty property(false, 2);
        property.Integer("Net/CursorBlinkTime", 777).String("Net/IconThemeName", "Adwaita");
        const std::string& str = property.m_str;
        const size_t nFirstEnds = 12 + 4 + 20 + 4 + 4; // header, head, name, serial, value
        // The last cut, one byte short of the whole, removes only the padding NUL after "Adwaita",
        // and even then the second setting is expected to be dropped.
        for (size_t n = 0; n < str.size(); ++n)
        {
            const XSETTINGSMAP map = AfxParseXSettings(std::string_view(str).substr(0, n));
            QCOMPARE(map.size(), size_t(n >= nFirstEnds ? 1 : 0));
        }
        QCOMPARE(AfxParseXSettings(str).size(), size_t(2));
    }

    void malformedPropertyGivesWhatItCan_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("nSettings");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("unknown byte order") << QByteArray("\x02\0\0\0\0\0\0\0\0\0\0\0", 12) << 0;
        QTest::newRow("count beyond the data") << QByteArray("\0\0\0\0\0\0\0\0\xff\xff\xff\xff", 12) << 0;
        // The lengths are passed explicitly here and below because the literals contain NULs,
        // which would otherwise end them early.
        const std::string strHuge = CProperty(false, 1).m_str + std::string("\x01\0\xff\xff", 4);
        QTest::newRow("name longer than the data") << QByteArray::fromStdString(strHuge) << 0;
        CProperty unknown(false, 2);
        unknown.Integer("A", 1);
        // Type 9 has no known value size, so nothing after it could be located; the integer before
        // it is still expected.
        unknown.m_str += std::string("\x09\0\x01\0B\0\0\0\0\0\0\0", 12);
        QTest::newRow("unknown type ends the list") << QByteArray::fromStdString(unknown.m_str) << 1;
        CProperty longString(false, 1);
        longString.Integer("A", 1);
        longString.m_str[12] = 1; // now a string whose length is the serial's bytes
        // The four bytes cut off are the integer's value, which is where a string has its length.
        // The new ones read as 0x7fffffff with no text behind them.
        longString.m_str.resize(longString.m_str.size() - 4);
        longString.m_str += std::string("\xff\xff\xff\x7f", 4);
        QTest::newRow("string longer than the data") << QByteArray::fromStdString(longString.m_str) << 0;
    }
    void malformedPropertyGivesWhatItCan()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, nSettings);
        QCOMPARE(static_cast<int>(AfxParseXSettings(std::string_view(data.constData(), data.size())).size()),
                 nSettings);
    }
};

QTEST_GUILESS_MAIN(CXSettingsTest)
#include "XSettingsTest.moc"
