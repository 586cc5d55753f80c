#include "startup_bench.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

extern char** environ;

namespace velmaro::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double firstFrameMs = -1;
  double wholeMs = -1;
  long peakKb = -1;
};

// This process's environment with the probe asked for and the platform set.
std::vector<std::string> childEnvironment(const std::string& platform, const std::string& display) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("DISPLAY=") ||
        entry.starts_with("VELMARO_EXIT_AFTER_FIRST_PAINT="))
      continue;
    env.emplace_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=" + platform);
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  env.push_back("VELMARO_EXIT_AFTER_FIRST_PAINT=1");
  return env;
}

Run runOnce(const std::string& program, std::vector<std::string>& env) {
  Run run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};

  const Clock::time_point start = Clock::now();
  pid_t pid;
  const bool spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (!spawned) {
    close(out[0]);
    return run;
  }
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(n));
    if (run.firstFrameMs < 0 && said.find("first frame\n") != std::string::npos)
      run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.firstFrameMs < 0) return Run{};
  run.wholeMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  run.peakKb = usage.ru_maxrss;
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Runs {
  std::vector<double> firstFrame, whole, peak;
  void add(const Run& r) {
    firstFrame.push_back(r.firstFrameMs);
    whole.push_back(r.wholeMs);
    peak.push_back(static_cast<double>(r.peakKb));
  }
  Startup medians() const { return {median(firstFrame), median(whole), median(peak)}; }
};

}  // namespace

StartupPair measureStartup(const std::string& game, const std::string& plain, const std::string& platform,
                           const std::string& display, int pairs) {
  std::vector<std::string> env = childEnvironment(platform, display);
  // One run of each first, unmeasured, so that both start from a warm cache.
  if (runOnce(game, env).peakKb < 0 || runOnce(plain, env).peakKb < 0) return {};
  Runs gameRuns, plainRuns;
  std::vector<double> firstFrameRatios, wholeRatios;
  for (int i = 0; i < pairs; ++i) {
    const bool gameFirst = i % 2 == 0;
    const Run a = runOnce(gameFirst ? game : plain, env);
    const Run b = runOnce(gameFirst ? plain : game, env);
    if (a.peakKb < 0 || b.peakKb < 0) return {};
    const Run& game = gameFirst ? a : b;
    const Run& plain = gameFirst ? b : a;
    gameRuns.add(game);
    plainRuns.add(plain);
    firstFrameRatios.push_back(game.firstFrameMs / plain.firstFrameMs);
    wholeRatios.push_back(game.wholeMs / plain.wholeMs);
  }
  return {gameRuns.medians(), plainRuns.medians(), median(firstFrameRatios), median(wholeRatios), true};
}

}  // namespace velmaro::bench
