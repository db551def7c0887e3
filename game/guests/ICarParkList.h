#pragma once
// What the dirt-spot spawner asks of the car park manager, which is built later on this side: how
// many car parks it lists. The spawner finds the implementer by type; with none there is no car park.

class ICarParkList {
public:
	virtual ~ICarParkList() = default;
	virtual int CarParkCount() const = 0;
};
