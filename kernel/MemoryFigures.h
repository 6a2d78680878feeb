// The two figures of a problem refused for its size: the memory its band
// matrices need and the memory the process can be given, in gigabytes
// (2^30 bytes), as the refusal prints them with "%.*f". One decimal, or as
// many more (up to three) as it takes for two figures that differ to read
// differently: "1.4 GB" needed where "1.4 GB" is available tells the student
// nothing. Where three decimals still read alike, the need is rounded up and
// the room down, so that the need always reads larger.
#pragma once

struct CMemoryFigures {
    int nDecimals = 1;
    double dNeeded = 0.0;     // gigabytes
    double dAvailable = 0.0;  // gigabytes
};

// For neededBytes > availableBytes (a refusal).
CMemoryFigures MemoryFigures(double neededBytes, double availableBytes);
