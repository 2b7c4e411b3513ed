// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

// Stream buffers over a file descriptor that remember why a read or a write
// failed (std::cin and std::cout only set a flag), so the key driver can say
// "write error: No space left on device". A read returns what the
// descriptor has, so a person typing lines gets each result at once.
#pragma once

#include <ios>
#include <streambuf>

class CFdStreamBuf : public std::streambuf
{
public:
    // The errno of the failed read or write, or 0.
    int GetError() const { return m_nError; }

protected:
    explicit CFdStreamBuf(int fd) : m_fd(fd) {}

    static constexpr int kBufferSize = 1 << 16;
    const int m_fd;
    int m_nError = 0;
    char m_buf[kBufferSize];
};

class CFdInBuf : public CFdStreamBuf
{
public:
    explicit CFdInBuf(int fd) : CFdStreamBuf(fd) { setg(m_buf, m_buf, m_buf); }

protected:
    int_type underflow() override;
};

class CFdOutBuf : public CFdStreamBuf
{
public:
    explicit CFdOutBuf(int fd) : CFdStreamBuf(fd) { setp(m_buf, m_buf + kBufferSize); }
    ~CFdOutBuf() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WriteAll(const char* p, size_t n);
};

// The errno behind a failed stream when it runs on a CFdStreamBuf, else 0.
int StreamError(const std::ios& stream);
