// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CWorkQueue: the line store's queue (LineStore.h) from the one thread that
// calls the store to the store's thread. Queueing is what a key pays when it
// records, so it takes no lock, makes no call to the system and, in the
// steady state, allocates nothing: the work is built in place in a slot of a
// block of slots, and a slot is published by one store. The store's thread
// runs the slots in order and hands each block it is done with back, to be
// used again, so that a new block is allocated only while the queue grows.
//
// Sleeping and waking are the store's: the queue tells it whether the
// thread may have gone to sleep (Sleeping), and the thread says so through
// MaySleep before it looks a last time for work.
#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

class CLineFile;

class CWorkQueue
{
public:
    CWorkQueue() : m_pTail(new BLOCK), m_pHead(m_pTail) {}
    CWorkQueue(const CWorkQueue&) = delete;
    CWorkQueue& operator=(const CWorkQueue&) = delete;
    // Work still queued is dropped, not run.
    ~CWorkQueue()
    {
        while (m_pHead)
        {
            for (int i = m_nHead; i < m_pHead->nFilled.load(std::memory_order_acquire); ++i)
                m_pHead->aSlots[i].pRun(m_pHead->aSlots[i], nullptr);
            delete std::exchange(m_pHead, m_pHead->pNext.load(std::memory_order_acquire));
            m_nHead = 0;
        }
        delete m_pSpare.load(std::memory_order_acquire);
    }

    // On the calling thread: queues work(CLineFile&). Work larger than a
    // slot's room is kept on the heap.
    template <typename WORK>
    void Push(WORK&& work)
    {
        using STORED = std::decay_t<WORK>;
        if (m_nTailFilled == kSlots)
            NextBlock();
        SLOT& slot = m_pTail->aSlots[m_nTailFilled];
        if constexpr (sizeof(STORED) <= kRoom && alignof(STORED) <= alignof(std::max_align_t))
        {
            new (slot.room) STORED(std::forward<WORK>(work));
            slot.pRun = [](SLOT& s, CLineFile* pFile) {
                STORED& stored = *std::launder(reinterpret_cast<STORED*>(s.room));
                if (pFile)
                    stored(*pFile);
                stored.~STORED();
            };
        }
        else
        {
            new (slot.room) STORED*(new STORED(std::forward<WORK>(work)));
            slot.pRun = [](SLOT& s, CLineFile* pFile) {
                STORED* pStored = *std::launder(reinterpret_cast<STORED**>(s.room));
                if (pFile)
                    (*pStored)(*pFile);
                delete pStored;
            };
        }
        // Sequentially consistent, as MaySleep's store is: either the
        // thread's last look sees this slot, or Sleeping sees the thread.
        m_pTail->nFilled.store(++m_nTailFilled, std::memory_order_seq_cst);
    }

    // On the calling thread, after Push: whether the thread may be asleep.
    bool Sleeping() const { return m_bSleeping.load(std::memory_order_seq_cst); }
    // Said by whoever wakes the thread.
    void Woken() { m_bSleeping.store(false, std::memory_order_relaxed); }

    // On the store's thread: runs the oldest work with file; false when
    // there is none.
    bool RunNext(CLineFile& file)
    {
        if (m_nHead == kSlots)
        {
            BLOCK* pNext = m_pHead->pNext.load(std::memory_order_seq_cst);
            if (!pNext)
                return false;
            BLOCK* pDone = std::exchange(m_pHead, pNext);
            m_nHead = 0;
            pDone->nFilled.store(0, std::memory_order_relaxed);
            pDone->pNext.store(nullptr, std::memory_order_relaxed);
            delete m_pSpare.exchange(pDone, std::memory_order_acq_rel);
        }
        if (m_nHead == m_pHead->nFilled.load(std::memory_order_seq_cst))
            return false;
        SLOT& slot = m_pHead->aSlots[m_nHead++];
        slot.pRun(slot, &file);
        return true;
    }
    // On the store's thread, with nothing left to run: from now on the
    // calling thread wakes it. Then one more RunNext tells whether work came
    // in meanwhile.
    void MaySleep() { m_bSleeping.store(true, std::memory_order_seq_cst); }

private:
    // Room for a tape entry and what the store wraps around it.
    static constexpr size_t kRoom = 176;
    static constexpr int kSlots = 64;

    struct SLOT
    {
        // Runs the work with *pFile, or only destroys it (pFile nullptr).
        void (*pRun)(SLOT&, CLineFile* pFile);
        alignas(std::max_align_t) unsigned char room[kRoom];
    };
    struct BLOCK
    {
        SLOT aSlots[kSlots];
        std::atomic<int> nFilled{ 0 };
        std::atomic<BLOCK*> pNext{ nullptr };
    };

    void NextBlock()
    {
        BLOCK* pBlock = m_pSpare.exchange(nullptr, std::memory_order_acq_rel);
        if (!pBlock)
            pBlock = new BLOCK;
        m_pTail->pNext.store(pBlock, std::memory_order_seq_cst);
        m_pTail = pBlock;
        m_nTailFilled = 0;
    }

    // The calling thread's.
    BLOCK* m_pTail;
    int m_nTailFilled = 0;
    // Each on a cache line of its own, since the two threads write them.
    alignas(64) std::atomic<bool> m_bSleeping{ false };
    alignas(64) std::atomic<BLOCK*> m_pSpare{ nullptr };
    // The store's thread's.
    alignas(64) BLOCK* m_pHead;
    int m_nHead = 0;
};
