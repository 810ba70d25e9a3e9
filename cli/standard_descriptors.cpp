#include "standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <utility>

namespace bulex::cli {
namespace {

bool IsClosed(int fd) {
    return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

// Holds descriptor `fd`: /dev/null, where reading gives nothing and writing keeps nothing;
// the root folder where there is no /dev/null, as writing to it fails.
void Hold(int fd) {
    int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened < 0)
        opened = ::open("/", O_RDONLY | O_DIRECTORY);
    // The lowest free descriptor is `fd` itself, the ones below it being open by now.
    if (opened >= 0 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
}

}  // namespace

ClosedAtStart OpenClosedStandardDescriptors() {
    ClosedAtStart closed;
    for (auto [fd, flag] :
         {std::pair{STDIN_FILENO, &closed.input}, std::pair{STDOUT_FILENO, &closed.output},
          std::pair{STDERR_FILENO, &closed.errors}}) {
        *flag = IsClosed(fd);
        if (*flag)
            Hold(fd);
    }
    return closed;
}

}  // namespace bulex::cli
