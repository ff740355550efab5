/*
 * Writes a tab-separated table of frame timings, one line per Write between Open and Close. The
 * first failed write sets a flag that drops the lines after it, and Close turns that flag into its
 * result.
 */
#include "engine/app/FrameTimes.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

bool FrameTimes::Open(const std::string& path) {
    path_ = path;
    failed_ = false;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
    }
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) {
        Log::Error("[FrameTimes] cannot write the frame times '{}': {}", path, std::strerror(errno));
        return false;
    }
    if (std::fputs("frame\tsimulate_ms\tdraw_ms\tpaint_ms\tpresent_ms\tpresented\trows\n", file_.get()) < 0) failed_ = true;
    return true;
}

void FrameTimes::Write(const Frame& frame) {
    if (!file_ || failed_) return;
    if (std::fprintf(file_.get(), "%lld\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\n", frame.index, frame.simulate * 1e3,
                     frame.draw * 1e3, frame.paint * 1e3, frame.present * 1e3, frame.presented ? 1 : 0, frame.rows) < 0)
        failed_ = true;
}

bool FrameTimes::Close() {
    if (!file_) return !failed_;
    // Lines may wait in stdio's buffer, so a full disk can show only at this flush or the close.
    // release() gives up ownership first, or the deleter would close the file twice.
    if (std::fflush(file_.get()) != 0) failed_ = true;
    if (std::fclose(file_.release()) != 0) failed_ = true;
    if (failed_) Log::Error("[FrameTimes] could not write every line of '{}' (disk full?)", path_);
    return !failed_;
}

}  // namespace engine
