// Starts a program and times, from the X server's side, how long it takes
// until its window of the given size is mapped, and until the first frame is
// drawn into it (the Damage extension reports the first rendering into the
// window; a Qt window has no server-painted background, so that is the
// program's own first paint), and counts the paints into it in the 300 ms from
// the first frame on (the first frame among them: a start painted once counts
// one; the last of them is the settled frame). It reports the program's peak
// resident memory at the first frame, as the kernel counted it, and ends the
// program. Prints one line:
//     mapped_ms=12.3 frame_ms=15.4 settled_ms=15.4 paints=1 max_rss_kib=45678
// With START_WATCHER_BLOCK_STAT naming a block device's stat file
// (/sys/block/loop0/stat), it also prints the reads and KiB read from that
// device between the start and the first frame: block_reads=7 block_kib=612.
// Usage: start_watcher WIDTH HEIGHT program [arguments...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <utility>

extern char **environ;

namespace {

constexpr double StartLimitMs = 30000;
constexpr double EndLimitMs = 10000;
constexpr double PaintsWindowMs = 300;

// Reads completed and sectors read (of 512 bytes) from a block device's stat
// file, or none.
struct BlockReads {
    long long reads = -1, sectors = -1;
};
BlockReads blockReads(const char *statFile)
{
    BlockReads counted;
    if (!statFile)
        return counted;
    if (std::FILE *file = std::fopen(statFile, "r")) {
        long long merged = 0;
        if (std::fscanf(file, "%lld %lld %lld", &counted.reads, &merged, &counted.sectors) != 3)
            counted = {};
        std::fclose(file);
    }
    return counted;
}

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The next event from the server, or none if nothing came within the slice.
Event nextEvent(xcb_connection_t *connection, int sliceMs)
{
    if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        return Event(event, &std::free);
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&socket, 1, sliceMs);
    return Event(xcb_poll_for_event(connection), &std::free);
}

// The process's peak resident memory so far, or -1.
long peakMemoryKib(pid_t process)
{
    char name[64];
    std::snprintf(name, sizeof name, "/proc/%d/status", int(process));
    long peak = -1;
    if (std::FILE *file = std::fopen(name, "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, file))
            if (std::sscanf(line, "VmHWM: %ld", &peak) == 1)
                break;
        std::fclose(file);
    }
    return peak;
}

struct Watch {
    xcb_connection_t *connection;
    xcb_window_t root;
    uint8_t damageNotify;
    int width, height;
    const char *blockStat;
    std::map<xcb_window_t, std::pair<int, int>> sizes{};  // the program's top-level windows
    std::map<xcb_window_t, xcb_damage_damage_t> damages{};
    xcb_window_t target = XCB_NONE;
    pid_t child = 0;
    double mappedAt = -1, frameAt = -1, settledAt = -1;
    int paints = 0;
    long peakAtFrameKib = -1;
    BlockReads atFrame{};
    bool destroyed = false;

    void handle(const xcb_generic_event_t *event)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (created->parent != root)
                return;
            sizes[created->window] = {created->width, created->height};
            // Watching from creation on, the first rendering cannot be missed.
            const xcb_damage_damage_t damage = xcb_generate_id(connection);
            damages[created->window] = damage;
            xcb_damage_create(connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto *configured = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (sizes.contains(configured->window))
                sizes[configured->window] = {configured->width, configured->height};
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (target == XCB_NONE && sizes[mapped->window] == std::pair(width, height)) {
                target = mapped->window;
                mappedAt = nowMs();
            }
        } else if (type == damageNotify) {
            const auto *damaged = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            if (target == XCB_NONE || damaged->drawable != target)
                return;
            const double now = nowMs();
            if (frameAt < 0) {
                frameAt = now;
                atFrame = blockReads(blockStat);
                peakAtFrameKib = peakMemoryKib(child);
            }
            if (now - frameAt <= PaintsWindowMs) {
                ++paints;
                settledAt = now;
            }
            // Emptied, the damage reports the next paint as an event of its own.
            xcb_damage_subtract(connection, damages[target], XCB_NONE, XCB_NONE);
            xcb_flush(connection);
        } else if (type == XCB_DESTROY_NOTIFY) {
            if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == target)
                destroyed = true;
        }
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: start_watcher WIDTH HEIGHT program [arguments...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "start_watcher: no X display\n");
        return 2;
    }
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "start_watcher: the X server has no Damage extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    Watch watch{connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY), std::atoi(argv[1]), std::atoi(argv[2]),
                std::getenv("START_WATCHER_BLOCK_STAT")};
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, watch.root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server watches before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const BlockReads atStart = blockReads(watch.blockStat);
    const double startedAt = nowMs();
    pid_t &child = watch.child;
    if (posix_spawnp(&child, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::fprintf(stderr, "start_watcher: cannot start %s\n", argv[3]);
        return 2;
    }
    rusage usage{};
    int status = 0;
    bool ended = false;
    const auto watching = [&] {
        return watch.frameAt < 0 ? nowMs() - startedAt < StartLimitMs : nowMs() - watch.frameAt <= PaintsWindowMs;
    };
    while (watching() && !xcb_connection_has_error(connection)) {
        if (Event event = nextEvent(connection, 50))
            watch.handle(event.get());
        else if (wait4(child, &status, WNOHANG, &usage) == child)
            ended = true;
        if (ended)
            break;
    }
    if (!ended) {
        kill(child, SIGTERM);
        while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    // The next run starts only once this window is gone from the server.
    const double endedAt = nowMs();
    while (watch.target != XCB_NONE && !watch.destroyed && nowMs() - endedAt < EndLimitMs)
        if (Event event = nextEvent(connection, 50))
            watch.handle(event.get());
    xcb_disconnect(connection);

    if (watch.frameAt < 0) {
        std::fprintf(stderr, "start_watcher: %s showed no %dx%d window\n", argv[3], watch.width, watch.height);
        return 1;
    }
    // The peak as the first frame was drawn: what the program does once its
    // window is up is no part of its start.
    const long peakKib = watch.peakAtFrameKib >= 0 ? watch.peakAtFrameKib : usage.ru_maxrss;
    std::printf("mapped_ms=%.1f frame_ms=%.1f settled_ms=%.1f paints=%d max_rss_kib=%ld", watch.mappedAt - startedAt,
                watch.frameAt - startedAt, watch.settledAt - startedAt, watch.paints, peakKib);
    if (atStart.reads >= 0 && watch.atFrame.reads >= 0)
        std::printf(" block_reads=%lld block_kib=%lld", watch.atFrame.reads - atStart.reads,
                    (watch.atFrame.sectors - atStart.sectors) / 2);
    std::printf("\n");
    return 0;
}
