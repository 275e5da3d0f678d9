// Start-up of the program to its first full picture, beside a bare QMainWindow (bare_window.cpp):
// the time from starting the process to the end of the first paint that puts on the screen what
// the window shows once it has settled (for the program: its menus, toolbar, status bar and the
// first document's form), the processor time the process used until then and its peak memory
// (resident set) then. A window mapped but not yet painted, or painted in part, does not count:
// after the map, every change the X server reports on the window (DAMAGE) is grabbed and compared
// with the settled pictures, taken of a start left alone for a while beforehand (all of them, as a
// blinking text cursor gives two). Both programs start alternately, with a settings file that
// holds the defaults and a food database in the working folder (a start like every start after
// the first). Without a display the benchmark starts its own Xvfb.
// DIETORIX_START_PROGRAM names another build of the program to measure in its place;
// DIETORIX_START_FRAMES names a folder where the settled pictures and the first full picture of
// one start of each program are written (PPM), to look at.
//
// Counters: peak_rss_mb and cpu_ms, the means over the iterations. The goal lines at the end give
// the medians of 21 starts of each, side by side, as ratios to the bare window shown at the size
// of the program's window (maximized: the whole screen): a first paint of the same number of
// pixels, into a backing store of the same size, so that what the ratios show is what the
// program's content costs. Lines before them give the same beside a bare window at Qt's
// default size (200 x 100), and a bare window with widgets of the kinds and numbers the program
// shows (bare_window.cpp --widgets) beside the bare one and beside the program, all started in
// the same turns.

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
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "goal_report.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The pixels of a window as the X server holds them (32 bits a pixel).
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  bool operator==(const Frame& other) const = default;
};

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
    if (xcb_connection_has_error(connection_) || !InitDamage()) {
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

  // Waits until a top-level window of process `pid` is mapped and gives the window that carries
  // the process's id; none when the process ends first or after ten seconds.
  xcb_window_t WaitForMap(pid_t pid) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        xcb_window_t window = XCB_NONE;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
          window = Owner(reinterpret_cast<xcb_map_notify_event_t*>(event)->window, pid, 1);
        std::free(event);
        if (window != XCB_NONE) return window;
      }
      if (!Wait(pid)) return XCB_NONE;
    }
    return XCB_NONE;
  }

  // Waits until the window shows one of `pictures`, looking at it now and after every change the
  // server reports on it; false when the process ends first or after ten seconds. `shown` gets
  // the picture it showed.
  bool WaitForPicture(pid_t pid, xcb_window_t window, const std::vector<Frame>& pictures,
                      Frame& shown) {
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    bool changed = true, found = false;
    while (!found && Clock::now() < deadline) {
      if (changed) {
        // Changes from here on report anew, so none between this grab and the next is missed.
        xcb_damage_subtract(connection_, damage, XCB_NONE, XCB_NONE);
        shown = Grab(window);
        found = std::find(pictures.begin(), pictures.end(), shown) != pictures.end();
        changed = false;
        continue;
      }
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == damageEvent_) changed = true;
        std::free(event);
      }
      if (!changed && !Wait(pid)) break;
    }
    xcb_damage_destroy(connection_, damage);
    xcb_flush(connection_);
    return found;
  }

  Frame Grab(xcb_window_t window) {
    Frame frame;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!geometry) return frame;
    frame.width = geometry->width;
    frame.height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                      static_cast<uint16_t>(frame.width), static_cast<uint16_t>(frame.height), ~0u),
        nullptr);
    if (!image) return frame;
    const uint8_t* data = xcb_get_image_data(image);
    frame.pixels.assign(data, data + xcb_get_image_data_length(image));
    std::free(image);
    return frame;
  }

 private:
  bool InitDamage() {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!extension || !extension->present) return false;
    damageEvent_ = extension->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    return true;
  }

  // Waits a little for the server to say something; false when the process has ended.
  bool Wait(pid_t pid) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    ::poll(&fd, 1, 5);
    return true;
  }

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

  // The window, or (under a window manager, which maps its own frame) a window inside it, that
  // carries the process's id.
  xcb_window_t Owner(xcb_window_t window, pid_t pid, int depth) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    const bool owns =
        reply && xcb_get_property_value_length(reply) == 4 &&
        *static_cast<uint32_t*>(xcb_get_property_value(reply)) == static_cast<uint32_t>(pid);
    std::free(reply);
    if (owns) return window;
    if (depth == 0) return XCB_NONE;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    if (!tree) return XCB_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    xcb_window_t found = XCB_NONE;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i)
      found = Owner(children[i], pid, depth - 1);
    std::free(tree);
    return found;
  }

  std::string name_;
  pid_t xvfb_ = -1;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
  uint8_t damageEvent_ = 0;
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

pid_t Spawn(const char* program, const char* argument) {
  Home& home = TheHome();
  std::vector<char*> env = home.Environment();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, home.Dir().c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// The peak of the process's resident memory so far, in MB. Read from the process itself: the
// peak that wait4 reports also counts the memory of the benchmark, whose address space a spawned
// child shares until it runs the program.
double PeakMb(pid_t pid) {
  std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!status) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
  std::fclose(status);
  return kb / 1024;
}

// Ends the process and gives its processor time in ms.
double End(pid_t pid) {
  ::kill(pid, SIGKILL);
  rusage usage{};
  ::wait4(pid, nullptr, 0, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void WritePicture(const Frame& frame, const std::string& name) {
  const char* folder = std::getenv("DIETORIX_START_FRAMES");
  if (!folder || !*folder || frame.pixels.size() < std::size_t(frame.width) * frame.height * 4)
    return;
  std::FILE* file = std::fopen((std::string(folder) + "/" + name + ".ppm").c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", frame.width, frame.height);
  for (std::size_t i = 0; i < std::size_t(frame.width) * frame.height; ++i) {
    const uint8_t* p = &frame.pixels[i * 4];  // blue, green, red, unused
    const uint8_t rgb[3] = {p[2], p[1], p[0]};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

// What a window of the program shows once it has settled: its pictures over 1.5 s, after 2 s
// left alone (the first start also writes the missing defaults into the settings file; every
// later one reads them).
const std::vector<Frame>& SettledPictures(const char* program, const char* argument) {
  static std::map<std::string, std::vector<Frame>> settled;
  const std::string name = std::filesystem::path(program).filename().string() +
                           (argument ? std::string(argument) : std::string());
  auto [it, added] = settled.try_emplace(name);
  if (!added) return it->second;
  const pid_t pid = Spawn(program, argument);
  if (pid < 0) return it->second;
  Display& display = TheDisplay();
  if (const xcb_window_t window = display.WaitForMap(pid); window != XCB_NONE) {
    ::usleep(2000 * 1000);
    for (int i = 0; i < 15; ++i, ::usleep(100 * 1000)) {
      Frame frame = display.Grab(window);
      if (frame.pixels.empty()) break;
      if (std::find(it->second.begin(), it->second.end(), frame) == it->second.end())
        it->second.push_back(std::move(frame));
    }
  }
  End(pid);
  for (std::size_t i = 0; i < it->second.size(); ++i)
    WritePicture(it->second[i], name + "-settled-" + std::to_string(i));
  return it->second;
}

struct Start {
  bool ok = false;
  double mapMillis = 0, millis = 0, peakMb = 0, cpuMillis = 0;
};

// Starts the program and ends it once its first full picture is on the screen.
Start StartProgram(const char* program, const char* argument = nullptr) {
  Start start;
  const std::vector<Frame>& settled = SettledPictures(program, argument);
  if (settled.empty()) return start;
  const auto begin = Clock::now();
  const pid_t pid = Spawn(program, argument);
  if (pid < 0) return start;
  Display& display = TheDisplay();
  const xcb_window_t window = display.WaitForMap(pid);
  start.mapMillis = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  Frame shown;
  start.ok = window != XCB_NONE && display.WaitForPicture(pid, window, settled, shown);
  start.millis = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  start.peakMb = PeakMb(pid);
  start.cpuMillis = End(pid);
  static std::map<std::string, bool> written;
  const std::string name = std::filesystem::path(program).filename().string() +
                           (argument ? std::string(argument) : std::string());
  if (start.ok && !written[name]) {
    written[name] = true;
    WritePicture(shown, name + "-first-full");
  }
  return start;
}

// The program built with the benchmark, or another build of it (to compare two builds in one run).
const char* Program() {
  const char* other = std::getenv("DIETORIX_START_PROGRAM");
  return other && *other ? other : DIETORIX_PROGRAM;
}

void Run(benchmark::State& state, const char* program, const char* argument = nullptr) {
  if (!TheDisplay().Ok()) {
    state.SkipWithError("no X display with DAMAGE (Xvfb missing?)");
    return;
  }
  double peak = 0, cpu = 0;
  for (auto _ : state) {
    const Start s = StartProgram(program, argument);
    if (!s.ok) {
      state.SkipWithError("the program showed no full picture");
      break;
    }
    state.SetIterationTime(s.millis / 1000);
    peak += s.peakMb;
    cpu += s.cpuMillis;
  }
  state.counters["peak_rss_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_StartBareWindow(benchmark::State& state) { Run(state, BARE_WINDOW_PROGRAM, "--maximized"); }
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StartDietorix(benchmark::State& state) { Run(state, Program()); }
BENCHMARK(BM_StartDietorix)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// The medians of one program's starts.
struct Medians {
  std::vector<double> map, millis, cpu, mb;
  void Add(const Start& s) {
    map.push_back(s.mapMillis);
    millis.push_back(s.millis);
    cpu.push_back(s.cpuMillis);
    mb.push_back(s.peakMb);
  }
};

void Goals() {
  if (!TheDisplay().Ok()) return;
  constexpr int kPairs = 21;
  Medians bare, own, small, alike;
  for (int i = 0; i < kPairs; ++i) {
    const Start b = StartProgram(BARE_WINDOW_PROGRAM, "--maximized"), o = StartProgram(Program()),
                s = StartProgram(BARE_WINDOW_PROGRAM),
                w = StartProgram(BARE_WINDOW_PROGRAM, "--widgets");
    if (!b.ok || !o.ok || !s.ok || !w.ok) {
      std::printf("goal start-up: a start showed no full picture within 10 s  MISSED\n");
      return;
    }
    bare.Add(b);
    own.Add(o);
    small.Add(s);
    alike.Add(w);
  }
  std::printf("start-up medians of %d pairs: window mapped at %.1f ms against %.1f ms\n", kPairs,
              Median(own.map), Median(bare.map));
  // "<what>: <ratio of one's median to the other's> (<one's> against <the other's>)", each.
  const auto ratios = [](const char* what, const Medians& one, const Medians& other) {
    std::printf(
        "%s: %.2fx (%.1f ms against %.1f ms), processor time %.2fx (%.1f ms against %.1f ms), "
        "peak memory %.2fx (%.1f MB against %.1f MB)\n",
        what, Median(one.millis) / Median(other.millis), Median(one.millis), Median(other.millis),
        Median(one.cpu) / Median(other.cpu), Median(one.cpu), Median(other.cpu),
        Median(one.mb) / Median(other.mb), Median(one.mb), Median(other.mb));
  };
  ratios("start-up beside a bare window at its default size", own, small);
  // What stands between the bare window and the program before any of the program's own work.
  ratios("a bare window with the same kinds of widgets beside the bare window", alike, bare);
  ratios("start-up beside that bare window with the same kinds of widgets", own, alike);
  char figures[96];
  std::snprintf(figures, sizeof figures, "%.1f ms against %.1f ms", Median(own.millis),
                Median(bare.millis));
  dietorix::bench::Goal("start-up to the first full picture",
                        Median(own.millis) / Median(bare.millis), "bare", 1.3, figures);
  std::snprintf(figures, sizeof figures, "%.1f ms against %.1f ms", Median(own.cpu),
                Median(bare.cpu));
  dietorix::bench::Goal("start-up processor time", Median(own.cpu) / Median(bare.cpu), "bare", 2,
                        figures);
  std::snprintf(figures, sizeof figures, "%.1f MB against %.1f MB", Median(own.mb),
                Median(bare.mb));
  dietorix::bench::Goal("start-up peak memory after that picture", Median(own.mb) / Median(bare.mb),
                        "bare", 1.3, figures);
}

}  // namespace

int main(int argc, char** argv) { return dietorix::bench::RunWithGoals(argc, argv, Goals); }
