// Turns a hang into a failure: while the object lives, a second thread waits
// for it to go out of scope, and when that takes longer than the given time
// it names what hung and ends the test program with a failure. For steps that
// block in the system (opening a FIFO, a loop that never ends), where the test
// itself cannot notice anything.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace vexa::testhjaelp {

class Vagthund {
  public:
    explicit Vagthund(std::string hvad, std::chrono::seconds frist = std::chrono::seconds(20))
        : hvad_(std::move(hvad)), traad_([this, frist] { vaagn(frist); }) {}
    ~Vagthund() {
        {
            std::lock_guard laas(mutex_);
            faerdig_ = true;
        }
        signal_.notify_one();
        traad_.join();
    }
    Vagthund(const Vagthund&) = delete;
    Vagthund& operator=(const Vagthund&) = delete;

  private:
    void vaagn(std::chrono::seconds frist) {
        std::unique_lock laas(mutex_);
        if (!signal_.wait_for(laas, frist, [this] { return faerdig_; })) {
            std::fprintf(stderr, "FAILED: %s did not return within %lld s\n", hvad_.c_str(),
                         static_cast<long long>(frist.count()));
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    std::string hvad_;
    std::mutex mutex_;
    std::condition_variable signal_;
    bool faerdig_ = false;
    std::thread traad_; // last: started after the members it uses
};

} // namespace vexa::testhjaelp
