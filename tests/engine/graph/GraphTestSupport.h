#pragma once
// A task that writes its callbacks into a journal and ends when told, for the graph tests.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/graph/ActionTask.h"

namespace GraphTest {

struct Journal {
	std::vector<std::string> lines;
	std::map<std::string, Engine::Graph::TaskCompletion> completions; // the latest run of each label
	int Count(const std::string& line) const {
		return static_cast<int>(std::count(lines.begin(), lines.end(), line));
	}
};
inline Journal journal;

// Ends after `updates` OnUpdates (0: in OnExecute; < 0: never) with `result`.
class Probe : public Engine::Graph::ActionTask {
public:
	Probe(std::string label, int updates = -1, bool result = true)
	    : label(std::move(label)), updates(updates), result(result) {}
	void End(bool success) { EndAction(success); }

protected:
	void OnExecute() override {
		Write("Execute");
		journal.completions[label] = Completion();
		seen = 0;
		if (updates == 0) EndAction(result);
	}
	void OnUpdate() override {
		Write("Update");
		if (++seen == updates) EndAction(result);
	}
	void OnStop() override { Write("Stop"); }
	void OnPause() override { Write("Pause"); }

private:
	void Write(const char* what) { journal.lines.push_back(label + "." + what); }
	std::string label;
	int updates;
	bool result;
	int seen = 0;
};

} // namespace GraphTest
