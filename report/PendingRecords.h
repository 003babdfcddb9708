// Records and section values that the report writers read and that the
// engine and the section geometry declare in their own headers once they
// are merged: the net-section records of the single and the double lipped
// channel with their program-wide results, and the centre values of the
// current section. Kept here, in one place, until then.
#pragma once

// Net section of a single profile: the first sixteen fields of
// TEffSectionPropertiesSingle, for the section less its bolt holes.
struct TNetSectionPropertiesSingle {
    double AAnet, XXcnet, YYcnet, IIxnet, IIynet, YYdownnet, YYupnet, XXleftnet, XXrightnet, iiixnet,
        iiiynet, zz0net, WWxdownnet, WWxupnet, WWyleftnet, WWyrightnet;
};

// Net section of two channels back to back: the first twelve fields of
// TEffSectionPropertiesDouble.
struct TNetSectionPropertiesDouble {
    double AAnet, XXcnetSingl, YYcnet, IIxnet, IIynet, YYdownnet, YYupnet, iiixnet, iiiynet, WWxdownnet,
        WWxupnet, WWynet;
};

inline TNetSectionPropertiesSingle NetPropsLippedChannel{};
inline TNetSectionPropertiesDouble NetPropsDoubleLippedChannel{};

// Centre values of the current section (cm; Alfa in degrees).
inline double Xcgg = 0.0;
inline double Ycgg = 0.0;
inline double Xxci = 0.0;
inline double Yci = 0.0;
inline double Xceff = 0.0;
inline double Yceff = 0.0;
inline double Alfa = 0.0;
