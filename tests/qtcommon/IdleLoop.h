// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// Waiting for what a program does once its event loop is idle, as the
// window's tape writes its entries then: QTRY_COMPARE's polling processes
// events but never lets the loop wait for the next one.
#pragma once

#include <QEventLoop>
#include <QTimer>

// Runs event loops that wait, 10 ms each, until done() or five seconds
// have passed; done()'s last answer.
template <typename DONE>
bool DoneOnceIdle(DONE done)
{
    for (int i = 0; i < 500; ++i)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}
