/*
 * Hands lines from callers to one writer thread through a bounded queue. The mutex guards the
 * queue, flags, counters and failures, while the open descriptors belong to the writer thread,
 * which lets it write without the lock. On destruction the queue is emptied before the thread
 * ends.
 */
#include "services/analytics/event_file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace services {

// The thread starts here and uses the other members at once, so _thread has to stay the last one
// declared.
EventFileWriter::EventFileWriter(std::size_t capacity) : _capacity(capacity), _thread([this] { Run(); }) {}

EventFileWriter::~EventFileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

bool EventFileWriter::Post(const std::filesystem::path& file, std::string line) {
    {
        std::lock_guard lock(_mutex);
        // Only waiting lines count towards the capacity; the one being written has already left
        // the queue.
        if (_queue.size() >= _capacity) {
            ++_overflow;
            return false;
        }
        _queue.push_back(Item{file, std::move(line)});
    }
    _wake.notify_one();
    return true;
}

std::vector<EventFileWriter::Failure> EventFileWriter::TakeFailures() {
    std::lock_guard lock(_mutex);
    std::vector<Failure> out;
    out.swap(_failures);
    return out;
}

std::size_t EventFileWriter::TakeOverflowCount() {
    std::lock_guard lock(_mutex);
    std::size_t n = _overflow;
    _overflow = 0;
    return n;
}

std::size_t EventFileWriter::TakeWrittenCount() {
    std::lock_guard lock(_mutex);
    std::size_t n = _written;
    _written = 0;
    return n;
}

void EventFileWriter::Drain() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, because the last line is taken out before it is written.
    _idle.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void EventFileWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        // Stopping alone does not end the loop; queued lines are written first.
        if (_queue.empty() && _stop) break;
        Item item = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        // Unlocked during the write, so that Post never waits for the disk.
        lock.unlock();
        std::string reason;
        const bool ok = Write(item, reason);
        lock.lock();
        _writing = false;
        if (ok) ++_written;
        else _failures.push_back(Failure{item.file, reason});
        if (_queue.empty()) _idle.notify_all();
    }
    lock.unlock();
    CloseAll();
    _idle.notify_all();
}

bool EventFileWriter::Write(const Item& item, std::string& reason) {
    int fd = -1;
    if (auto it = _open.find(item.file); it != _open.end()) fd = it->second;
    if (fd < 0) {
        // Non-blocking, so that a pipe without a reader fails here instead of hanging.
        fd = ::open(item.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            reason = std::strerror(errno);
            return false;
        }
        struct stat st {};
        // Checks the opened descriptor, not the path, so the file tested is the one written. A
        // pipe that has a reader opens successfully and is refused here.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            reason = "not a regular file";
            return false;
        }
        _open[item.file] = fd;
    }
    std::string text = item.line + '\n';
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // A write may take only part: of 100 bytes with 60 accepted, the loop goes on with the
        // last 40.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = n < 0 ? std::strerror(errno) : "nothing written";
            // Opened again for the next line: the file may have been replaced.
            ::close(fd);
            _open.erase(item.file);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void EventFileWriter::CloseAll() {
    for (auto& [path, fd] : _open) ::close(fd);
    _open.clear();
}

}  // namespace services
