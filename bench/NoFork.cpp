// Preloaded into the tutorial by the start-up benchmark to take the printer command out of its
// start: the command's start then fails at once, as on a system that cannot fork. The difference
// to a normal start is what the command costs the first paint.
#include <cerrno>

extern "C" int fork()
{
    errno = EAGAIN;
    return -1;
}
