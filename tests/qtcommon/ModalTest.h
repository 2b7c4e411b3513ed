// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Driving modal dialogs from Qt Test: DoModal, QMenu::exec and
// QMessageBox::exec each run an event loop of their own, so a test hands in
// what to do once that loop is running.
#pragma once

#include <functional>
#include <string>

#include "platform/Afx.h"

class CDialog;
class QMenu;
class QMessageBox;
class QWidget;

// Runs DoModal; once the window is up, runs pfnDuring. A dialog that
// pfnDuring leaves open is ended with kLeftOpen.
constexpr int kLeftOpen = -2;
INT_PTR RunModal(CDialog& dlg, const std::function<void()>& pfnDuring);

// Runs pfnAct on the next popup menu once it is open, or on the next modal
// window other than pCurrent. Gives up, and fails the test, after five
// seconds; pfnAct must close what it was given.
void WhenMenuOpens(const std::function<void(QMenu*)>& pfnAct);
void WhenModalOpens(QWidget* pCurrent, const std::function<void(QWidget*)>& pfnAct);

// Sends a key to the widget that has the focus in pWindow.
void PressKey(QWidget* pWindow, int nKey, int nModifiers = 0);

// The field's text as vornic-keys prints it.
std::string FieldText(QWidget* pEdit);

// Replaces the field's whole text as a user would: clicks into it, selects
// all, and types the text (or pastes it, for text that cannot be typed).
void TypeIntoField(QWidget* pEdit, const std::string& strCp1252);
