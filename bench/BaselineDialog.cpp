// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// vornic-bench-baseline: the floor that the calculator's start-up is measured
// against. A bare QDialog of the calculator window's size with its 2 edit
// fields and 25 push buttons in their places, and nothing else: no icon, no
// menu, no templates, no core. The keys' places and captions come from the
// keypad table, which is constant data: none of the calculator's start-up
// work is in the floor.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "res/Keypad.h"

namespace
{
struct CONTROLDEF
{
    int x, y, cx, cy; // dialog units
    const char16_t* pszCaption; // nullptr for an edit field
};

// The calculator window's controls besides the keypad, less its one static
// text.
constexpr CONTROLDEF kControls[] = {
    { 55, 110, 20, 15, u"Exit" }, { 5, 5, 60, 15, nullptr }, { 76, 5, 45, 15, nullptr }, { 35, 110, 20, 15, u"Copy" },
};

constexpr int kDialogWidth = 128, kDialogHeight = 130; // dialog units
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(8);
    QApplication::setFont(font);

    // Dialog units as a dialog manager measures them: a quarter of the
    // average letter width and an eighth of the line height of the font.
    const QFontMetrics metrics(font);
    const int nBaseX =
        (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int nBaseY = metrics.height();
    const auto X = [nBaseX](int n) { return (n * nBaseX + 2) / 4; };
    const auto Y = [nBaseY](int n) { return (n * nBaseY + 4) / 8; };

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Baseline"));
    dialog.setFixedSize(X(kDialogWidth), Y(kDialogHeight));
    for (const CONTROLDEF& control : kControls)
    {
        QWidget* pWidget = control.pszCaption ? static_cast<QWidget*>(new QPushButton(
                                                    QString::fromUtf16(control.pszCaption), &dialog))
                                              : new QLineEdit(&dialog);
        pWidget->setGeometry(X(control.x), Y(control.y), X(control.cx), Y(control.cy));
    }
    for (const KEYPADKEY& key : kKeypad)
        (new QPushButton(QString::fromUtf8(key.pszCaption), &dialog))
            ->setGeometry(X(key.x), Y(key.y), X(key.cx), Y(key.cy));
    // --size says the size it would show, for the README, and shows nothing.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--size"))
    {
        qInfo("%d x %d pixels (base units %d x %d)", dialog.width(), dialog.height(), nBaseX, nBaseY);
        return 0;
    }
    return dialog.exec();
}
