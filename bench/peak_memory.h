#pragma once
// The peak resident memory of a stretch of work, from the kernel's own high-water mark (Linux; 0
// elsewhere): TPeakMemory resets the mark where it is made, AboveStartMiB tells how far the peak
// since then rose above the resident size at that moment. The allocator first gives back what it
// holds free, or work that merely reused such memory would seem to take none. Both take a moment,
// so a benchmark pauses its timing around them.

#include <QByteArray>
#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif

class TPeakMemory {
public:
    TPeakMemory() {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5"); // the high-water mark back to the current size
        clear.close();
        startKiB_ = StatusKiB("VmRSS:");
    }

    double AboveStartMiB() const {
        const qint64 peak = StatusKiB("VmHWM:");
        return peak > startKiB_ ? double(peak - startKiB_) / 1024 : 0;
    }

private:
    static qint64 StatusKiB(const QByteArray& field) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }

    qint64 startKiB_ = 0;
};
