// Loaded into the program (LD_PRELOAD), records each change it makes to its
// environment and how many threads the process had at that moment, a line
// "setenv NAME THREADS" each, into the file ENVIRONMENT_CHANGES_FILE names.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int record = -1;

__attribute__((constructor)) void openRecord()
{
    if (const char *file = std::getenv("ENVIRONMENT_CHANGES_FILE"))
        record = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

int threadCount()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    for (const dirent *task; (task = readdir(tasks));)
        count += task->d_name[0] != '.';
    closedir(tasks);
    return count;
}

void note(const char *change, const char *variable)
{
    if (record < 0)
        return;
    char line[512];
    // putenv's argument is NAME=VALUE: the name alone is kept.
    const int length = std::snprintf(line, sizeof line, "%s %.*s %d\n", change, int(std::strcspn(variable, "=")),
                                     variable, threadCount());
    if (length > 0 && write(record, line, size_t(length)) < 0)
        record = -1;
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int setenv(const char *name, const char *value, int overwrite)
{
    note("setenv", name);
    return next<int (*)(const char *, const char *, int)>("setenv")(name, value, overwrite);
}

extern "C" int unsetenv(const char *name)
{
    note("unsetenv", name);
    return next<int (*)(const char *)>("unsetenv")(name);
}

extern "C" int putenv(char *string)
{
    note("putenv", string);
    return next<int (*)(char *)>("putenv")(string);
}
