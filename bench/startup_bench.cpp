// Start-up of the program to its first window, beside a bare QMainWindow (bare_window.cpp): the
// time from starting the process to the X server mapping its first top-level window, and the
// process's peak memory (resident set) until then. Both programs start alternately, with a
// settings file that holds the defaults and a food database in the working folder (a start
// like every start after the first). Without a display the benchmark starts its own Xvfb.
// DIETORIX_START_PROGRAM names another build of the program to measure in its place.
//
// Counters: peak_rss_mb and cpu_ms (the process's processor time until then), the means over the
// iterations. The goal lines at the end give the medians of 15 starts of each, side by side, as
// ratios to the bare window.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "goal_report.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The display the programs start on: $DISPLAY, or an Xvfb of our own.
class Display {
 public:
  Display() {
    const char* given = std::getenv("DISPLAY");
    if (given && *given) {
      name_ = given;
    } else {
      StartXvfb();
    }
    if (name_.empty()) return;
    connection_ = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
      xcb_disconnect(connection_);
      connection_ = nullptr;
      return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char pidName[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof pidName - 1, pidName), nullptr);
    if (atom) pidAtom_ = atom->atom;
    std::free(atom);
    xcb_flush(connection_);
  }
  ~Display() {
    if (connection_) xcb_disconnect(connection_);
    if (xvfb_ > 0) {
      ::kill(xvfb_, SIGTERM);
      ::waitpid(xvfb_, nullptr, 0);
    }
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool Ok() const { return connection_ != nullptr; }
  const std::string& Name() const { return name_; }

  // Waits until a top-level window of process `pid` is mapped; false when the process ends first
  // or after ten seconds.
  bool WaitForMap(pid_t pid) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            Owns(reinterpret_cast<xcb_map_notify_event_t*>(event)->window, pid, 1);
        std::free(event);
        if (mapped) return true;
      }
      if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
      ::poll(&fd, 1, 5);
    }
    return false;
  }

 private:
  void StartXvfb() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    const std::string fd = std::to_string(pipeFds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
      xvfb_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char number[16] = {};
    std::size_t got = 0;
    pollfd pfd{pipeFds[0], POLLIN, 0};
    while (xvfb_ > 0 && got < sizeof number - 1 && ::poll(&pfd, 1, 10000) > 0) {
      const ssize_t n = ::read(pipeFds[0], number + got, sizeof number - 1 - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      if (std::memchr(number, '\n', got)) break;
    }
    ::close(pipeFds[0]);
    if (got > 0) name_ = ":" + std::string(number, std::strcspn(number, "\n"));
  }

  // The window, or (under a window manager, which maps its own frame) a window inside it, carries
  // the process's id.
  bool Owns(xcb_window_t window, pid_t pid, int depth) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    bool owns =
        reply && xcb_get_property_value_length(reply) == 4 &&
        *static_cast<uint32_t*>(xcb_get_property_value(reply)) == static_cast<uint32_t>(pid);
    std::free(reply);
    if (owns || depth == 0) return owns;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !owns; ++i)
      owns = Owns(children[i], pid, depth - 1);
    std::free(tree);
    return owns;
  }

  std::string name_;
  pid_t xvfb_ = -1;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

Display& TheDisplay() {
  static Display display;
  return display;
}

// An empty working folder with a settings file, and the environment the programs start in.
class Home {
 public:
  Home() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "dietorix-start-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    std::filesystem::create_directory(dir_ + "/runtime");
    // A food database in the working folder, as every start after the first has it.
    std::FILE* food = std::fopen((dir_ + "/sr.dat").c_str(), "wb");
    if (food) {
      std::fputs("[Dairy]\r\n0=1\r\n1=Heavy cream,100,2.1,36.1,2.8,340\r\n", food);
      std::fclose(food);
    }
    ::chmod((dir_ + "/runtime").c_str(), 0700);
    for (const char* keep : {"PATH", "HOME", "LANG"})
      if (const char* v = std::getenv(keep)) env_.push_back(std::string(keep) + "=" + v);
    env_.push_back("DISPLAY=" + TheDisplay().Name());
    env_.push_back("QT_QPA_PLATFORM=xcb");
    env_.push_back("XDG_RUNTIME_DIR=" + dir_ + "/runtime");
    env_.push_back("XDG_CONFIG_HOME=" + dir_);
    env_.push_back("XDG_STATE_HOME=" + dir_ + "/state");
    env_.push_back("DIETORIX_PROFILE=" + dir_ + "/dietorix.ini");
  }
  ~Home() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::string& Dir() const { return dir_; }
  std::vector<char*> Environment() {
    std::vector<char*> env;
    for (std::string& e : env_) env.push_back(e.data());
    env.push_back(nullptr);
    return env;
  }

 private:
  std::string dir_;
  std::vector<std::string> env_;
};

Home& TheHome() {
  static Home home;
  return home;
}

struct Start {
  bool ok = false;
  double millis = 0, peakMb = 0, cpuMillis = 0;
};

// Starts the program and ends it once its first window is mapped (`linger`: some time later).
Start StartProgram(const char* program, std::chrono::milliseconds linger = {}) {
  Start start;
  Home& home = TheHome();
  std::vector<char*> env = home.Environment();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, home.Dir().c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = -1;
  const auto begin = Clock::now();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return start;
  start.ok = TheDisplay().WaitForMap(pid);
  start.millis = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  if (start.ok && linger.count() > 0) ::usleep(static_cast<useconds_t>(linger.count() * 1000));
  ::kill(pid, SIGKILL);
  rusage usage{};
  ::wait4(pid, nullptr, 0, &usage);
  start.peakMb = usage.ru_maxrss / 1024.0;
  start.cpuMillis = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return start;
}

// The program built with the benchmark, or another build of it (to compare two builds in one run).
const char* Program() {
  const char* other = std::getenv("DIETORIX_START_PROGRAM");
  return other && *other ? other : DIETORIX_PROGRAM;
}

// The first start writes the missing defaults into the settings file; every later one reads them.
void Prepare() {
  static const bool kPrepared = [] {
    StartProgram(Program(), std::chrono::milliseconds(1500));
    return true;
  }();
  (void)kPrepared;
}

void Run(benchmark::State& state, const char* program) {
  if (!TheDisplay().Ok()) {
    state.SkipWithError("no X display (Xvfb missing?)");
    return;
  }
  Prepare();
  double peak = 0, cpu = 0;
  for (auto _ : state) {
    const Start s = StartProgram(program);
    if (!s.ok) {
      state.SkipWithError("the program showed no window");
      break;
    }
    state.SetIterationTime(s.millis / 1000);
    peak += s.peakMb;
    cpu += s.cpuMillis;
  }
  state.counters["peak_rss_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_StartBareWindow(benchmark::State& state) { Run(state, BARE_WINDOW_PROGRAM); }
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StartDietorix(benchmark::State& state) { Run(state, Program()); }
BENCHMARK(BM_StartDietorix)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

void Goals() {
  if (!TheDisplay().Ok()) return;
  Prepare();
  std::vector<double> bareMs, bareMb, ownMs, ownMb;
  for (int i = 0; i < 15; ++i) {
    const Start bare = StartProgram(BARE_WINDOW_PROGRAM), own = StartProgram(Program());
    if (!bare.ok || !own.ok) return;
    bareMs.push_back(bare.millis);
    bareMb.push_back(bare.peakMb);
    ownMs.push_back(own.millis);
    ownMb.push_back(own.peakMb);
  }
  char beside[96];
  std::snprintf(beside, sizeof beside, "%.1f ms against %.1f ms", Median(ownMs), Median(bareMs));
  dietorix::bench::Goal("start-up to the first window", Median(ownMs) / Median(bareMs), "bare", 1.3,
                        beside);
  std::snprintf(beside, sizeof beside, "%.1f MB against %.1f MB", Median(ownMb), Median(bareMb));
  dietorix::bench::Goal("start-up peak memory", Median(ownMb) / Median(bareMb), "bare", 1.3,
                        beside);
}

}  // namespace

int main(int argc, char** argv) { return dietorix::bench::RunWithGoals(argc, argv, Goals); }
