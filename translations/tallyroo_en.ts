<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>my_facts_window::MyFactsWindow</name>
    <message numerus="yes">
        <source>You know %1 of %n facts.</source>
        <translation>
            <numerusform>You know %1 of %n fact.</numerusform>
            <numerusform>You know %1 of %n facts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new this week!</source>
        <translation>
            <numerusform>%n new this week!</numerusform>
            <numerusform>%n new this week!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report</name>
    <message numerus="yes">
        <source>%1: %n more lines not understood</source>
        <translation>
            <numerusform>%1: %n more line not understood</numerusform>
            <numerusform>%1: %n more lines not understood</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>met %n times</source>
        <translation>
            <numerusform>met %n time</numerusform>
            <numerusform>met %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not right, %n tries</source>
        <translation>
            <numerusform>not right, %n try</numerusform>
            <numerusform>not right, %n tries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the last %n times:</source>
        <translation>
            <numerusform>the last time:</numerusform>
            <numerusform>the last %n times:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (a line of %n bytes, too long to be a run)</source>
        <translation>
            <numerusform>... (a line of %n byte, too long to be a run)</numerusform>
            <numerusform>... (a line of %n bytes, too long to be a run)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... (%n more characters)</source>
        <translation>
            <numerusform>... (%n more character)</numerusform>
            <numerusform>... (%n more characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</source>
        <translation>
            <numerusform>One fact met lies beyond 0 to 12 (a larger number or a negative one); it counts in the list.</numerusform>
            <numerusform>%n facts met lie beyond 0 to 12 (larger numbers or negative ones); they count in the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</source>
        <translation>
            <numerusform>%n run was set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</numerusform>
            <numerusform>%n runs were set aside: an earlier grade book read holds the same lines, so the file is a copy, or holds one. Each run counts once.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassGridModel</name>
    <message numerus="yes">
        <source>%n children know it</source>
        <translation>
            <numerusform>%n child knows it</numerusform>
            <numerusform>%n children know it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still miss it</source>
        <translation>
            <numerusform>%n still misses it</numerusform>
            <numerusform>%n still miss it</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ClassView</name>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>The class: the facts of %n child</numerusform>
            <numerusform>The class: the facts of %n children</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::NotUnderstoodPanel</name>
    <message numerus="yes">
        <source>... and %n more lines of %1</source>
        <translation>
            <numerusform>... and %n more line of %1</numerusform>
            <numerusform>... and %n more lines of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportPaper</name>
    <message numerus="yes">
        <source>%n runs, from %1 to %2.</source>
        <translation>
            <numerusform>%n run, from %1 to %2.</numerusform>
            <numerusform>%n runs, from %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class: the facts of %n children</source>
        <translation>
            <numerusform>The class: the facts of %n child</numerusform>
            <numerusform>The class: the facts of %n children</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message numerus="yes">
        <source>%n grade books - Tallyroo Report</source>
        <translation>
            <numerusform>%n grade book - Tallyroo Report</numerusform>
            <numerusform>%n grade books - Tallyroo Report</numerusform>
        </translation>
    </message>
</context>
</TS>
