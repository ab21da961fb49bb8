#pragma once

// The host calls its interfaces by the position of each operation in the table of virtual
// operations. Positions that the plug-in never calls are held by reserved slots so that every
// named operation sits where the host expects it. Reserved slots do nothing and are never
// called; they have a body so that an implementation need not spell them out.
#define HOST_RESERVED(n) virtual void Reserved##n() {}

// Ten consecutive reserved slots: HOST_RESERVED_TEN(4) holds positions 40 to 49.
#define HOST_RESERVED_TEN(tens)                                                                    \
    HOST_RESERVED(tens##0) HOST_RESERVED(tens##1) HOST_RESERVED(tens##2) HOST_RESERVED(tens##3)     \
    HOST_RESERVED(tens##4) HOST_RESERVED(tens##5) HOST_RESERVED(tens##6) HOST_RESERVED(tens##7)     \
    HOST_RESERVED(tens##8) HOST_RESERVED(tens##9)
