#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// While it lives no file can grow past `roomBytes`. Unlike permissions, this holds for root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomBytes = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{roomBytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace test
