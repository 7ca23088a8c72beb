#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services {

// Appends lines to files on a thread of its own, so that a slow or failing disk never holds
// up a frame. The queue is bounded: a line posted while it is full is dropped. A line whose
// write fails is dropped too; the failures are collected for the main thread to report.
// Only regular files are written (a pipe or a device under the name fails at once).
class EventFileWriter {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 4096;

    explicit EventFileWriter(std::size_t capacity = DEFAULT_CAPACITY);
    // Writes what is queued, then stops.
    ~EventFileWriter();
    EventFileWriter(const EventFileWriter&) = delete;
    EventFileWriter& operator=(const EventFileWriter&) = delete;

    // Never waits for the disk. False when the line was dropped because the queue is full.
    bool Post(const std::filesystem::path& file, std::string line);

    struct Failure {
        std::filesystem::path file;
        std::string reason;
    };
    // Failed writes since the last call (each one a dropped line), oldest first.
    std::vector<Failure> TakeFailures();
    // Lines dropped because the queue was full, since the last call.
    std::size_t TakeOverflowCount();
    // Lines written since the last call.
    std::size_t TakeWrittenCount();
    // Blocks until everything posted so far has been written or has failed (tests, quit).
    void Drain();

private:
    struct Item {
        std::filesystem::path file;
        std::string line;
    };
    void Run();
    // Appends one line; the reason of a failure otherwise.
    bool Write(const Item& item, std::string& reason);
    void CloseAll();

    const std::size_t _capacity;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Item> _queue;
    bool _writing = false;
    bool _stop = false;
    std::vector<Failure> _failures;
    std::size_t _overflow = 0;
    std::size_t _written = 0;
    std::map<std::filesystem::path, int> _open;  // writer thread only
    std::thread _thread;
};

}  // namespace services
