// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "tools/FdStreams.h"

#include <cerrno>

#include <unistd.h>

// Moves bytes between a stream and a file descriptor in blocks of up to 64 KiB, and keeps the
// errno of a failure in m_nError, where StreamError finds it. An error sticks: after it underflow
// reports end of input and WriteAll writes nothing more. A call interrupted by a signal is
// repeated.
CFdInBuf::int_type CFdInBuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (m_nError != 0)
        return traits_type::eof();
    for (;;)
    {
        const ssize_t n = ::read(m_fd, m_buf, kBufferSize);
        if (n > 0)
        {
            setg(m_buf, m_buf, m_buf + n);
            return traits_type::to_int_type(*gptr());
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_nError = errno;
        return traits_type::eof();
    }
}

bool CFdOutBuf::WriteAll(const char* p, size_t n)
{
    while (n > 0 && m_nError == 0)
    {
        const ssize_t nWritten = ::write(m_fd, p, n);
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
        {
            // A write that takes no bytes sets no errno, so EIO stands in; a 0 here would read as
            // success.
            m_nError = nWritten < 0 ? errno : EIO;
            break;
        }
        p += nWritten;
        n -= static_cast<size_t>(nWritten);
    }
    return m_nError == 0;
}

CFdOutBuf::int_type CFdOutBuf::overflow(int_type c)
{
    // After a failed write nothing more is taken, so the stream fails too.
    if (sync() != 0)
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
    {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CFdOutBuf::sync()
{
    const bool bWritten = WriteAll(pbase(), static_cast<size_t>(pptr() - pbase()));
    // Runs after a failure too: the unsent bytes are dropped and the buffer starts empty.
    setp(m_buf, m_buf + kBufferSize);
    return bWritten ? 0 : -1;
}

int StreamError(const std::ios& stream)
{
    const auto* pBuf = dynamic_cast<const CFdStreamBuf*>(stream.rdbuf());
    return pBuf ? pBuf->GetError() : 0;
}
