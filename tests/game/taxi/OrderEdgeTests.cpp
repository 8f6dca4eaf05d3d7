#include "tests/game/taxi/TaxiFixture.h"
