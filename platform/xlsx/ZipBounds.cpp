// The size bounds of a zip archive's entries, checked on its directory.
#include "platform/xlsx/ZipBounds.h"

#include <algorithm>
#include <memory>
#include <zip.h>

namespace {

struct TZipCloser {
    // Discarding also releases the source that the opened archive took over.
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

TZipSizeFault ZipEntrySizeFault(const TZipSizeLimits& limits, qint64 size, qint64 compressed)
{
    // An entry over the size limit is reported as such, whatever its ratio.
    if (size > limits.MaxEntrySize)
        return TZipSizeFault::EntryTooLarge;
    // With a floor of 1,000 and a ratio of 100, 5,000 bytes packed into 40 are refused (limit
    // 4,000), but packed into 50 they pass. A packed size of 0 is judged as 1.
    if (size > limits.RatioFloor && size > limits.MaxRatio * std::max<qint64>(compressed, 1))
        return TZipSizeFault::RatioTooHigh;
    return TZipSizeFault::None;
}

TZipBoundsCheck CheckZipBounds(const QByteArray& bytes, const TZipSizeLimits& limits)
{
    TZipBoundsCheck check;
    // Set first, so that each early return below reports damage unless it names another fault.
    check.Fault = TZipSizeFault::Damaged;
    if (bytes.isEmpty())
        return check;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads it in place, so bytes must outlive the
    // archive, as it does here.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return check;
    }
    // ZIP_CHECKCONS: a local header that states other sizes than the
    // directory is a damaged archive, whichever of them a reader believes.
    std::unique_ptr<zip_t, TZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!zip) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and it must not be freed here.
        zip_source_free(source);
        return check;
    }
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0)
        return check;
    if (count > limits.MaxEntries) {
        check.Fault = TZipSizeFault::TooManyEntries;
        return check;
    }
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return check;
        check.Entry = QString::fromUtf8(st.name);
        // A size beyond what a signed count holds is over every limit.
        const qint64 size = st.size > zip_uint64_t(limits.MaxEntrySize) ? limits.MaxEntrySize + 1 : qint64(st.size);
        const qint64 compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(std::min<zip_uint64_t>(st.comp_size, zip_uint64_t(bytes.size()))) : 0;
        check.Fault = ZipEntrySizeFault(limits, size, compressed);
        // An entry is added to the total only after passing its own limits, so each step grows it
        // by at most MaxEntrySize.
        if (check.Fault == TZipSizeFault::None && (total += size) > limits.MaxTotalSize)
            check.Fault = TZipSizeFault::TotalTooLarge;
        if (check.Fault != TZipSizeFault::None)
            return check;
    }
    // Entry names the offender when a limit is broken; on success there is none to name.
    check.Entry.clear();
    return check;
}
