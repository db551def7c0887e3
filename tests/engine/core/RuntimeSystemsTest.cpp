// Systems run each phase in order; one made during a phase joins from the next phase, and the
// walk in progress neither skips nor repeats the others, however the new one sorts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

std::vector<std::string>& Heard() {
	static std::vector<std::string> heard;
	return heard;
}

// What a system does in its Update on the frame the test arms it.
enum class Arm { Nothing, MakeSystem, AttachComponent };

template <int Order> class Recorder : public RuntimeSystem {
public:
	Recorder() { order = Order; }
	static inline Arm arm = Arm::Nothing;
	static inline int newOrder = 0;
	void Update(float) override;
	void Navigation(float) override { Heard().push_back("nav " + std::to_string(Order)); }
	void ComponentAttached(Component&) override { Heard().push_back("attached " + std::to_string(Order)); }
};

// Made mid-phase; its order is set before the runtime sorts it in.
class Late : public RuntimeSystem {
public:
	Late() { order = Recorder<0>::newOrder; }
	void Update(float) override { Heard().push_back("update late"); }
	void Navigation(float) override { Heard().push_back("nav late"); }
};

class Plain : public Component {};

template <int Order> void Recorder<Order>::Update(float) {
	Heard().push_back("update " + std::to_string(Order));
	const Arm now = arm;
	arm = Arm::Nothing;
	if (now == Arm::MakeSystem) Runtime::Current().Get<Late>();
	if (now == Arm::AttachComponent) Runtime::Current().CreateObject("Attached").AddComponent<Plain>();
}

TEST(RuntimeSystemsTest, ASystemMadeOrAWalkStartedDuringAPhaseLeavesThatPhasesWalkAsItWas) {
	const struct {
		const char* name;
		Arm arm;
		int newOrder;
		std::vector<std::string> expected;
	} cases[] = {
	    {"a new system sorting before the one that made it",
	     Arm::MakeSystem,
	     -5,
	     {"update -1", "update 0", "update 1", "nav late", "nav -1", "nav 0", "nav 1"}},
	    {"a new system sorting between the others",
	     Arm::MakeSystem,
	     0,
	     {"update -1", "update 0", "update 1", "nav -1", "nav 0", "nav late", "nav 1"}},
	    {"a new system sorting last",
	     Arm::MakeSystem,
	     5,
	     {"update -1", "update 0", "update 1", "nav -1", "nav 0", "nav 1", "nav late"}},
	    {"an object and its component attached inside the walk",
	     Arm::AttachComponent,
	     0,
	     {"update -1", "update 0", "attached -1", "attached 0", "attached 1", "attached -1", "attached 0",
	      "attached 1", "update 1", "nav -1", "nav 0", "nav 1"}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		TestRuntime rt;
		rt.Get().Get<Recorder<1>>();
		rt.Get().Get<Recorder<-1>>();
		rt.Get().Get<Recorder<0>>();
		rt.RunFrames(1);
		Heard().clear();
		Recorder<0>::arm = c.arm;
		Recorder<0>::newOrder = c.newOrder;
		rt.RunFrames(1);
		EXPECT_EQ(Heard(), c.expected);
	}
}

} // namespace
