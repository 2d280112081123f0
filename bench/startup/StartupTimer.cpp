// SPDX-License-Identifier: GPL-3.0-or-later
// Starts X programs in turn under the running X server (DISPLAY) and measures, for each, the
// time from exec to its main window being mapped and its resident memory after it has idled.
// Runs are interleaved: each round starts every program once, in an order that alternates from
// round to round (the baseline first, then last, ...), and each program is compared with the
// first one, the baseline, round by round: the ratio is the median of the rounds' ratios, with
// its 95 % interval from resampled rounds. Prints Markdown table rows.
//
//   bench_startup [--runs N] [--idle SECONDS] [--memory-every K] [--bar RATIO]
//                 [--startup-bar NAME=RATIO]... [--dir FOLDER] NAME=PROGRAM...
//
// --bar is every row's bar unless --startup-bar gives one program's start-up its own. The
// resident memory is read after the idle time in every K-th round only (default 10); in the
// other rounds a program is ended as soon as its window is mapped, so that 100 rounds take
// seconds rather than minutes. Those rounds also give the processor time the program used up to
// then (user and system, all its threads, from wait4() after it was ended there): it does not
// count the time spent waiting for a processor, so on a busy machine it tells much closer than
// the wall clock what the program itself costs.
#include "Interval.h"
#include "Memory.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    std::string name;
    std::string path;
    double startupBar = 0; // 0: the common bar
    std::vector<double> startup; // seconds
    std::vector<double> rss; // bytes
    std::vector<double> cpu; // seconds of user and system time, in the rounds without idling
};

struct Options
{
    int runs = 100;
    double idle = 2;
    int memoryEvery = 10;
    double bar = 1.15;
    std::string dir = ".";
    std::vector<Program> programs;
    std::vector<std::pair<std::string, double>> startupBars;
};

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
    std::exit(1);
}

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                fail("missing value for " + arg);
            return std::string(argv[++i]);
        };
        if (arg == "--runs")
            o.runs = std::stoi(value());
        else if (arg == "--idle")
            o.idle = std::stod(value());
        else if (arg == "--memory-every")
            o.memoryEvery = std::max(1, std::stoi(value()));
        else if (arg == "--bar")
            o.bar = std::stod(value());
        else if (arg == "--dir")
            o.dir = value();
        else if (arg == "--startup-bar") {
            const std::string bar = value();
            const auto eq = bar.find('=');
            if (eq == std::string::npos)
                fail("--startup-bar wants NAME=RATIO, not " + bar);
            o.startupBars.emplace_back(bar.substr(0, eq), std::stod(bar.substr(eq + 1)));
        } else if (auto eq = arg.find('='); eq != std::string::npos)
            o.programs.push_back({ arg.substr(0, eq), arg.substr(eq + 1), 0, {}, {}, {} });
        else
            fail("unknown argument " + arg);
    }
    if (o.programs.size() < 2)
        fail("give a baseline and at least one program as NAME=PROGRAM");
    // A plain name for the lambda: clang 14 cannot capture a structured binding.
    for (const auto &startupBar : o.startupBars) {
        const std::string &name = startupBar.first;
        auto p = std::find_if(o.programs.begin(), o.programs.end(),
            [&](const Program &program) { return program.name == name; });
        if (p == o.programs.end())
            fail("--startup-bar names no program: " + name);
        p->startupBar = startupBar.second;
    }
    return o;
}

double residentBytes(pid_t pid)
{
    return bench::statusBytes("/proc/" + std::to_string(pid) + "/status", "VmRSS:");
}

long windowPid(Display *display, Window window)
{
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
            &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// Waits for a top-level window of `pid` to be mapped; false after the timeout.
bool waitForMap(Display *display, pid_t pid, Clock::time_point &mappedAt)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return false; // it ended without a window
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            mappedAt = Clock::now();
            const long owner = windowPid(display, event.xmap.window);
            if (owner == pid || owner == -1)
                return true;
        }
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        ::poll(&fd, 1, 100);
    }
    return false;
}

void runOnce(Display *display, const Options &o, Program &program, bool readMemory)
{
    XSync(display, True); // drop the events of earlier runs
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        if (::chdir(o.dir.c_str()) != 0)
            _exit(126);
        char *args[] = { program.path.data(), nullptr };
        ::execv(program.path.c_str(), args);
        _exit(127);
    }
    Clock::time_point mapped;
    if (!waitForMap(display, pid, mapped)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, WNOHANG);
        fail(program.path + " mapped no window");
    }
    program.startup.push_back(std::chrono::duration<double>(mapped - start).count());
    if (readMemory) {
        std::this_thread::sleep_for(std::chrono::duration<double>(o.idle));
        program.rss.push_back(residentBytes(pid));
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    struct rusage usage = {};
    ::wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    if (!readMemory)
        program.cpu.push_back(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

void row(const char *what, const Program &p, const Program &base, const std::vector<double> &values,
    const std::vector<double> &baseValues, const char *unit, double scale, double bar)
{
    const bench::Estimate ratio = bench::pairedRatio(values, baseValues);
    std::printf("| %s, %s vs %s | %.1f %s | %.1f %s | %.3f× | %.3f×–%.3f× | ≤ %.2f× | %s | %zu |\n",
        what, p.name.c_str(), base.name.c_str(), bench::median(values) * scale, unit,
        bench::median(baseValues) * scale, unit, ratio.value, ratio.low, ratio.high, bar,
        bench::verdict(ratio, bar).c_str(), values.size());
    const bench::Estimate t = bench::pairedLogRatioT(values, baseValues);
    std::fprintf(stderr,
        "%s, %s vs %s: median of paired ratios %.3f (95 %% bootstrap %.3f-%.3f); geometric mean "
        "%.3f (95 %% t-interval of the mean log-ratio %.3f-%.3f); medians %.2f vs %.2f\n",
        what, p.name.c_str(), base.name.c_str(), ratio.value, ratio.low, ratio.high, t.value, t.low,
        t.high, bench::median(values) * scale, bench::median(baseValues) * scale);
}

} // namespace

int main(int argc, char **argv)
{
    Options o = parse(argc, argv);
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the X display");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    // One round unmeasured, so that every program starts from warm file caches.
    for (Program &p : o.programs) {
        Program warm = p;
        runOnce(display, o, warm, false);
    }
    for (int round = 0; round < o.runs; ++round) {
        const std::size_t n = o.programs.size();
        const bool readMemory = round % o.memoryEvery == 0;
        for (std::size_t i = 0; i < n; ++i) {
            Program &p = o.programs[round % 2 ? n - 1 - i : i];
            runOnce(display, o, p, readMemory);
            std::fprintf(
                stderr, "round %d %s: %.2f ms", round + 1, p.name.c_str(), p.startup.back() * 1e3);
            if (readMemory)
                std::fprintf(stderr, ", %.1f MB", p.rss.back() / 1e6);
            std::fputc('\n', stderr);
        }
    }
    XCloseDisplay(display);

    const Program &base = o.programs.front();
    for (std::size_t i = 1; i < o.programs.size(); ++i) {
        const Program &p = o.programs[i];
        const double startupBar = p.startupBar > 0 ? p.startupBar : o.bar;
        row("Start-up, exec to window mapped", p, base, p.startup, base.startup, "ms", 1e3,
            startupBar);
        row("Start-up, processor time to window mapped", p, base, p.cpu, base.cpu, "ms", 1e3,
            startupBar);
        char idle[64];
        std::snprintf(idle, sizeof idle, "Resident memory after %.0f s idle", o.idle);
        row(idle, p, base, p.rss, base.rss, "MB", 1e-6, o.bar);
    }
    return 0;
}
