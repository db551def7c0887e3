#pragma once
// A store offer data asset. It carries nothing yet: the store's items are described by the store
// data, and this record only holds its place in the data ("offers.json").
#include "engine/data/Asset.h"

class Offer : public Engine::Asset {};
