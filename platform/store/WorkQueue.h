// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// CWorkQueue: the line store's queue (LineStore.h) from the one thread that
// calls the store to the store's thread. Queueing is what a caller outside
// an event loop pays with each line it records, and a window once it is
// idle, so it takes no lock, makes no call to the system and, in the
// steady state, allocates nothing: the work is built in place in a slot of a
// block of slots, and a slot is published by one store. The store's thread
// runs the slots in order and hands each block it is done with back, to be
// used again, so that a new block is allocated only while the queue grows
// past what it was.
// A slot used again was read last on the store's thread, on another core:
// the caller asks for the next slot's cache lines as it publishes one, so
// that the next push does not wait on them.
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

// One piece of work, work(CLineFile&), held in place.
class CWorkSlot
{
public:
    CWorkSlot() = default;
    CWorkSlot(const CWorkSlot&) = delete;
    CWorkSlot& operator=(const CWorkSlot&) = delete;
    ~CWorkSlot() { Destroy(); }

    bool Empty() const { return !m_pDo; }

    // On the calling thread, for the slot it fills next: asks for its
    // cache lines now. The store's thread read them last, and making the
    // work on lines another core holds waits on each of them.
    void Prefetch() const
    {
        for (size_t n = 0; n < sizeof(*this); n += kCacheLine)
            __builtin_prefetch(reinterpret_cast<const char*>(this) + n, 1);
    }

    // Makes a STORED from args here; work larger than the room is kept on
    // the heap.
    template <typename STORED, typename... ARGS>
    void Make(ARGS&&... args)
    {
        if constexpr (sizeof(STORED) <= kRoom && alignof(STORED) <= kAlign)
        {
            new (m_room) STORED{ std::forward<ARGS>(args)... };
            m_pDo = &DoInPlace<STORED>;
        }
        else
        {
            new (m_room) STORED*(new STORED{ std::forward<ARGS>(args)... });
            m_pDo = &DoOnHeap<STORED>;
        }
    }
    // Runs the work with file and lets it go.
    void Run(CLineFile& file) { std::exchange(m_pDo, nullptr)(*this, Op::Run, &file); }
    void Destroy()
    {
        if (m_pDo)
            std::exchange(m_pDo, nullptr)(*this, Op::Destroy, nullptr);
    }

private:
    // Room for a tape entry, which the store holds as it is; work that
    // needs a wider alignment than a pointer's goes to the heap too.
    static constexpr size_t kRoom = 152;
    static constexpr size_t kAlign = alignof(void*);
    static constexpr size_t kCacheLine = 64;

    enum class Op
    {
        Run,     // with the CLineFile pArg, then destroy
        Destroy, // only
    };

    template <typename STORED>
    static void DoInPlace(CWorkSlot& slot, Op op, void* pArg)
    {
        STORED& stored = *std::launder(reinterpret_cast<STORED*>(slot.m_room));
        if (op == Op::Run)
            stored(*static_cast<CLineFile*>(pArg));
        stored.~STORED();
    }
    template <typename STORED>
    static void DoOnHeap(CWorkSlot& slot, Op op, void* pArg)
    {
        STORED* pStored = *std::launder(reinterpret_cast<STORED**>(slot.m_room));
        if (op == Op::Run)
            (*pStored)(*static_cast<CLineFile*>(pArg));
        delete pStored;
    }

    void (*m_pDo)(CWorkSlot&, Op, void* pArg) = nullptr;
    alignas(kAlign) unsigned char m_room[kRoom];
};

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
            delete std::exchange(m_pHead, m_pHead->pNext.load(std::memory_order_acquire));
        for (std::atomic<BLOCK*>& spare : m_aSpares)
            delete spare.load(std::memory_order_acquire);
    }

    // On the calling thread: queues a STORED made from args.
    template <typename STORED, typename... ARGS>
    void Emplace(ARGS&&... args)
    {
        NextSlot().template Make<STORED>(std::forward<ARGS>(args)...);
        Publish();
    }

    // On the calling thread, after a push: whether the thread may be
    // asleep. The fence, with MaySleep's store, makes sure that either the
    // thread's last look sees the work pushed, or this sees the thread.
    bool Sleeping() const
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        return m_bSleeping.load(std::memory_order_seq_cst);
    }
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
            m_nHeadFilled = 0;
            pDone->nFilled.store(0, std::memory_order_relaxed);
            pDone->pNext.store(nullptr, std::memory_order_relaxed);
            KeepSpare(pDone);
        }
        // The calling thread's count is read again only once the slots it
        // gave are run: each read takes its cache line from the caller.
        if (m_nHead == m_nHeadFilled)
            m_nHeadFilled = m_pHead->nFilled.load(std::memory_order_seq_cst);
        if (m_nHead == m_nHeadFilled)
            return false;
        m_pHead->aSlots[m_nHead++].Run(file);
        return true;
    }
    // On the store's thread, with nothing left to run: from now on the
    // calling thread wakes it. Then one more RunNext tells whether work came
    // in meanwhile.
    void MaySleep() { m_bSleeping.store(true, std::memory_order_seq_cst); }

private:
    static constexpr int kSlots = 64;
    // Blocks kept for use again: a queue that grew by a few blocks, as a
    // burst of keys faster than the disk makes it, allocates nothing more
    // once drained.
    static constexpr int kSpares = 4;

    struct BLOCK
    {
        CWorkSlot aSlots[kSlots];
        std::atomic<int> nFilled{ 0 };
        std::atomic<BLOCK*> pNext{ nullptr };
    };

    CWorkSlot& NextSlot()
    {
        if (m_nTailFilled == kSlots)
        {
            BLOCK* pBlock = TakeSpare();
            if (!pBlock)
                pBlock = new BLOCK;
            m_pTail->pNext.store(pBlock, std::memory_order_release);
            m_pTail = pBlock;
            m_nTailFilled = 0;
        }
        return m_pTail->aSlots[m_nTailFilled];
    }
    // On the calling thread; only it empties a spare's place, only the
    // store's thread fills an empty one.
    BLOCK* TakeSpare()
    {
        for (std::atomic<BLOCK*>& spare : m_aSpares)
            if (spare.load(std::memory_order_relaxed))
                return spare.exchange(nullptr, std::memory_order_acq_rel);
        return nullptr;
    }
    // On the store's thread, with a block it is done with.
    void KeepSpare(BLOCK* pBlock)
    {
        for (std::atomic<BLOCK*>& spare : m_aSpares)
        {
            BLOCK* pEmpty = nullptr;
            if (spare.compare_exchange_strong(pEmpty, pBlock, std::memory_order_acq_rel))
                return;
        }
        delete pBlock;
    }
    // A fence in Sleeping orders this before the look at the thread.
    void Publish()
    {
        m_pTail->nFilled.store(++m_nTailFilled, std::memory_order_release);
        if (m_nTailFilled < kSlots)
            m_pTail->aSlots[m_nTailFilled].Prefetch();
    }

    // The calling thread's.
    BLOCK* m_pTail;
    int m_nTailFilled = 0;
    // Each on a cache line of its own, since the two threads write them.
    alignas(64) std::atomic<bool> m_bSleeping{ false };
    alignas(64) std::atomic<BLOCK*> m_aSpares[kSpares]{};
    // The store's thread's.
    alignas(64) BLOCK* m_pHead;
    int m_nHead = 0;
    int m_nHeadFilled = 0; // as last read
};
