#pragma once

// A crawler crane with every superstructure part, a lattice boom with luffing jib and its rigging,
// suspended counterweights and a superlift configuration: the heaviest drawing the benches know.
inline const char* const kLatticeCrawler =
    "MN:4.00,3.00,1.00;UW:3,9.00,5.80,1.60,0.50;OW:3,1.60;OWBase:3,,2.00,1.40,2.80,3.20,0.40;"
    "OWCab:1,,2.20,1.40,1.00,2.00,0.60,2.60,0.60;OWSuspension:1,,3.50,1.00,2.00,2.00,2.50,1.50,1.50,1.50,1.00,0.60;"
    "OWCounterweight:1,,20,0,2,1.2,0.2,1,0.6,0.7,4,4.2,2.6;AS:0;RA:1,9.00,4.00,1.10,1.20,3.60,0;RD:1.40;AB:;"
    "BM:1.00,0.80;SL:8.00,12.00;LJib:1,5.00,7.00,12.00,60,30;"
    "SuspendCounterweight:1,100,1.50,3.00,2.50;SuspendCounterweight:1,150,2.00,3.00,2.50;"
    "LatticeCrane:SL,3#12#20#8#5#6,1#6#10#20,;LatticeCrane:Other,2#10#18#8#5#6,2#5#15,;";

