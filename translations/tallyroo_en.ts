<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>report</name>
    <message numerus="yes">
        <source>%1: %Ln more lines not understood</source>
        <translation>
            <numerusform>%1: %Ln more line not understood</numerusform>
            <numerusform>%1: %Ln more lines not understood</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %Ln times</source>
        <translation>
            <numerusform>met %Ln time</numerusform>
            <numerusform>met %Ln times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %Ln tries</source>
        <translation>
            <numerusform>not right, %Ln try</numerusform>
            <numerusform>not right, %Ln tries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %Ln times:</source>
        <translation>
            <numerusform>the last time:</numerusform>
            <numerusform>the last %Ln times:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %Ln bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (a line of %Ln byte, too long to be a run)</numerusform>
            <numerusform>... (a line of %Ln bytes, too long to be a run)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%Ln more characters)</source>
        <translation>
            <numerusform>... (%Ln more character)</numerusform>
            <numerusform>... (%Ln more characters)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::FactsView</name>
    <message numerus="yes">
        <source>%Ln facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>One fact met lies beyond 0 to 12 (a larger number or a negative one); it counts in the list.</numerusform>
            <numerusform>%Ln facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message numerus="yes">
        <source>... and %Ln more lines of %1</source>
        <translation>
            <numerusform>... and %Ln more line of %1</numerusform>
            <numerusform>... and %Ln more lines of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message numerus="yes">
        <source>%Ln grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%Ln grade book - Tallyroo Report</numerusform>
            <numerusform>%Ln grade books - Tallyroo Report</numerusform>
        </translation>
    </message>
</context>
</TS>
