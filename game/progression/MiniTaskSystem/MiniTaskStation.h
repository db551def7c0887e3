#pragma once
// What a work station implements to say which mini-task steps it sends (the desk sends
// "TakeInCustomer"). The chain plays a main task only while its target carries a station that
// sends the task's key, so a task whose station is not built, or is a stand-in, waits instead of
// holding the chain on a task nothing can advance.

#include <string_view>

class IMiniTaskStation {
public:
	virtual ~IMiniTaskStation() = default;
	// True when this station counts steps of `key` toward the chain.
	virtual bool SendsMiniTaskStep(std::string_view key) const = 0;
};
