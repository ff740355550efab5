#pragma once
// FrameTimes: one line per frame of where its time went, for --frame-times FILE.
//
//     frame  simulate_ms  draw_ms  paint_ms  present_ms  presented  rows
//     12     0.412        1.209    0.803     0.311       1          84
//
// Tab-separated, after one header line. simulate is the frame up to its Render stage (input,
// updates, tasks, tweens, physics, scene changes); draw the Render stage and the end of the
// frame; paint and present are parts of draw: the software painter putting the recorded frame's
// pixels on the target, and handing the picture to the window (presented 0: the painter found
// nothing changed, so nothing was handed over); rows is how many rows the painter drew (-1: the
// whole frame, 0: none; always -1 where the target is not painted in software).
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

class FrameTimes {
public:
    struct Frame {
        long long index = 0;
        double simulate = 0.0, draw = 0.0, paint = 0.0, present = 0.0;  // seconds
        bool presented = true;
        int rows = -1;
    };

    // Creates missing folders and writes the header; false (and one error line) when the file
    // cannot be made.
    bool Open(const std::string& path);
    void Write(const Frame& frame);
    // Flushes and closes; false (and one error line) when a line could not be written.
    bool Close();
    bool IsOpen() const { return file_ != nullptr; }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string path_;
    bool failed_ = false;
};

}  // namespace engine
