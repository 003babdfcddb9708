<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileDataBase</name>
    <message>
        <source>Invalid File Format &quot;%1&quot;</source>
        <translation>Неверный формат файла &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Швеллер</translation>
    </message>
    <message>
        <source>C-section</source>
        <translation>С-профиль</translation>
    </message>
    <message>
        <source>C-section Rif</source>
        <translation>С-профиль с рифлением</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Сигма-профиль</translation>
    </message>
    <message>
        <source>Zed</source>
        <translation>Z-профиль</translation>
    </message>
    <message>
        <source>C-section+</source>
        <translation>С-профиль+</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unknown Profile Type on Base File &quot;%1&quot;</source>
        <translation>Неизвестный тип профиля в файле сортамента &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: Line %2: Invalid fileds count: %3</source>
        <translation>Файл &quot;%1&quot;: строка %2: неверное число полей: %3</translation>
    </message>
</context>
<context>
    <name>OptionsSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Не удаётся создать файл &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>OptionsSaveCommon</name>
    <message>
        <source>EN</source>
        <translation>RU</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Design of cold-formed steel members and structures</source>
        <translation>Расчёт холодногнутых стальных элементов и конструкций</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Linux edition</source>
        <translation>Версия для Linux</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>TButtonsFrame</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TCheckNumberHelper</name>
    <message>
        <source>Numberic volume must be equal %1</source>
        <translation>Значение должно быть равно %1</translation>
    </message>
    <message>
        <source>Numberic volume must be to %1</source>
        <translation>Значение должно быть не больше %1</translation>
    </message>
    <message>
        <source>Numberic volume must be from %1</source>
        <translation>Значение должно быть не меньше %1</translation>
    </message>
    <message>
        <source>Numberic volume must be from %1 to %2</source>
        <translation>Значение должно быть от %1 до %2</translation>
    </message>
</context>
<context>
    <name>THelpDM</name>
    <message>
        <source>No executable file %1</source>
        <translation>Не найден исполняемый файл %1</translation>
    </message>
    <message>
        <source>When you try to run SumatraPDF the following error occurred: %1</source>
        <translation>При запуске SumatraPDF произошла ошибка: %1</translation>
    </message>
    <message>
        <source>Arcobat Reader not found </source>
        <translation>Acrobat Reader не найден </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>When you try to open the file the following error occurred: %1</source>
        <translation>При открытии файла произошла ошибка: %1</translation>
    </message>
    <message>
        <source>No application can open %1</source>
        <translation>Нет приложения, которое может открыть %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cold-formed steel members</source>
        <translation>Холодногнутые стальные элементы</translation>
    </message>
    <message>
        <source>&amp;Dunmarra</source>
        <translation>&amp;Dunmarra</translation>
    </message>
    <message>
        <source>&amp;Quenlith</source>
        <translation>&amp;Quenlith</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Завершение работы программы</translation>
    </message>
    <message>
        <source>&amp;Section</source>
        <translation>&amp;Сечение</translation>
    </message>
    <message>
        <source>&amp;Tension</source>
        <translation>&amp;Растяжение</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Сжатие</translation>
    </message>
    <message>
        <source>&amp;Beam-Column</source>
        <translation>&amp;Внецентренное сжатие</translation>
    </message>
    <message>
        <source>&amp;Beam</source>
        <translation>&amp;Балка</translation>
    </message>
    <message>
        <source>&amp;Purlin</source>
        <translation>&amp;Прогон</translation>
    </message>
    <message>
        <source>&amp;Truss</source>
        <translation>&amp;Ферма</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Рама</translation>
    </message>
    <message>
        <source>&amp;Design Details</source>
        <translation>&amp;Расчётные параметры</translation>
    </message>
    <message>
        <source>&amp;Units and Decimal Places</source>
        <translation>&amp;Единицы измерения и число знаков после запятой</translation>
    </message>
    <message>
        <source>&amp;Program Options</source>
        <translation>&amp;Настройки программы</translation>
    </message>
    <message>
        <source>Velmora &amp;Help</source>
        <translation>&amp;Справка Velmora</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Help on help</source>
        <translation>Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Member</source>
        <translation>&amp;Элемент</translation>
    </message>
    <message>
        <source>S&amp;tructure</source>
        <translation>&amp;Конструкция</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>С&amp;правка</translation>
    </message>
    <message>
        <source>Can not load resource library</source>
        <translation>Не удаётся загрузить библиотеку ресурсов</translation>
    </message>
</context>
<context>
    <name>TMessageForm</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show Messages of this Type</source>
        <translation>Не показывать сообщения этого типа</translation>
    </message>
</context>
<context>
    <name>TNumberEdit</name>
    <message>
        <source>negative</source>
        <translation>отрицательное</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>positive</source>
        <translation>положительное</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>целое</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>ноль</translation>
    </message>
</context>
<context>
    <name>TOptionsProgramForm</name>
    <message>
        <source>Program Options</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Change language to all Velmora family applications </source>
        <translation>Сменить язык во всех программах семейства Velmora </translation>
    </message>
    <message>
        <source>EN</source>
        <translation>RU</translation>
    </message>
    <message>
        <source>Actual Language not corresponds Settings Language!</source>
        <translation>Текущий язык интерфейса не совпадает с языком в настройках!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Use Sumatra PDF for display Help</source>
        <translation>Использовать Sumatra PDF для просмотра справки</translation>
    </message>
    <message>
        <source>Path to exe-file</source>
        <translation>Путь к exe-файлу</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Steel libraries</source>
        <translation>Марки стали</translation>
    </message>
    <message>
        <source>Section libraries</source>
        <translation>Сортамент</translation>
    </message>
    <message>
        <source>Report export to</source>
        <translation>Экспорт отчёта в</translation>
    </message>
    <message>
        <source>MS Excel</source>
        <translation>MS Excel</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>&amp;Whole report</source>
        <translation>&amp;Весь отчёт</translation>
    </message>
    <message>
        <source>Current tab only</source>
        <translation>Только текущая вкладка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation>все файлы (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
</context>
<context>
    <name>TOptionsUnitsForm</name>
    <message>
        <source>Units and Decimal Places</source>
        <translation>Единицы измерения и число знаков после запятой</translation>
    </message>
    <message>
        <source>System of Units</source>
        <translation>Система единиц</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Dec. places</source>
        <translation>Знаков</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Конструкция</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Длины</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>Cross-sections</source>
        <translation>Сечения</translation>
    </message>
    <message>
        <source>Section Properties</source>
        <translation>Геометрические характеристики</translation>
    </message>
    <message>
        <source>Weight per Length</source>
        <translation>Масса погонного метра</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Stresses</source>
        <translation>Напряжения</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Силы</translation>
    </message>
    <message>
        <source>Moments</source>
        <translation>Моменты</translation>
    </message>
    <message>
        <source>Load Lengths</source>
        <translation>Длины участков нагрузки</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Перемещения</translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation>Коэффициенты использования</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>VelmoraNames</name>
    <message>
        <source>https://www.velmora.example/</source>
        <translation>https://www.velmora.example/</translation>
    </message>
    <message>
        <source>mailto:support@velmora.example</source>
        <translation>mailto:support@velmora.example</translation>
    </message>
    <message>
        <source>International System of Units (SI)</source>
        <translation>Международная система единиц (СИ)</translation>
    </message>
    <message>
        <source>United States customary units</source>
        <translation>Американская система единиц</translation>
    </message>
</context>
<context>
    <name>numtext</name>
    <message>
        <source>Invalid character at position %1. Expected %2.</source>
        <translation>Недопустимый символ в позиции %1. Ожидается %2.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
</context>
<context>
    <name>TDrawSectionFrame</name>
    <message>
        <source>Axes</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Shear centre</source>
        <translation>Центр изгиба</translation>
    </message>
    <message>
        <source>Principal axes</source>
        <translation>Главные оси</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
</context>
<context>
    <name>TReportThread</name>
    <message>
        <source>Start Excel</source>
        <translation>Запуск Excel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>page</source>
        <translation>стр.</translation>
    </message>
</context>
<context>
    <name>TReportProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
</context>
<context>
    <name>TExcelTemplate</name>
    <message>
        <source>Report template &quot;%1&quot;: line %2 has no field</source>
        <translation>Шаблон отчёта &quot;%1&quot;: строка %2 пуста</translation>
    </message>
    <message>
        <source>The workbook has no sheet &quot;%1&quot;</source>
        <translation>В книге нет листа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Can not create a folder for the report: %1</source>
        <translation>Не удалось создать папку для отчёта: %1</translation>
    </message>
    <message>
        <source>The desktop can not open the report &quot;%1&quot;</source>
        <translation>Не удалось открыть отчёт &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>XlsxFile</name>
    <message>
        <source>Can not write the workbook &quot;%1&quot;: %2</source>
        <translation>Не удалось записать книгу &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TMemberComprForm</name>
    <message>
        <source> Section </source>
        <translation> Сечение </translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Bending about the Y axis. Compression of the outer ends of the flanges. This case is not implemented</source>
        <translation>Изгиб относительно оси Y. Сжаты концы полок. Этот случай не реализован</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Invalid diameter of a hole (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Недопустимый размер отверстия (Приложение 1, раздел 1.1.1 AISI). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Invalid distance between centres of holes (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Недопустимое расстояние между центрами отверстий (Приложение 1, раздел 1.1.1 AISI). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Ratio dh/Wweb exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение dh/Wweb превышает наибольшее значение 0,5 (Приложение 1, раздел 1.1.1 AISI). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Ratio dh/h exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение dh/h превышает наибольшее значение 0,5 (Приложение 1, раздел 1.1.1 AISI). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Width-to-thickness ratio Wweb/t exceeds the maximum value 70 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение Wweb/t превышает наибольшее значение 70 (Приложение 1, раздел 1.1.1 AISI). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation to torsional-flexural buckling according to equation (111) SP16: coefficient c is required, but such a case is not provided in Table 21 SP16</source>
        <translation>Расчёт на изгибно-крутильную форму по формуле (111) СП 16: требуется коэффициент c, но такой случай не предусмотрен таблицей 21 СП 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Колонна</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Continuously restrained member</source>
        <translation>Непрерывно закреплённый элемент</translation>
    </message>
    <message>
        <source>Diameter of holes</source>
        <translation>Диаметр отверстий</translation>
    </message>
    <message>
        <source>Distortional buckling</source>
        <translation>Искажение контура</translation>
    </message>
    <message>
        <source>Fastener spacing exceeds the maximum value 30*ief</source>
        <translation>Шаг соединений превышает наибольшее значение 30*ief</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Шаг отверстий</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Отверстия</translation>
    </message>
    <message>
        <source>Holes are available</source>
        <translation>Есть отверстия</translation>
    </message>
    <message>
        <source>Individual ratio of interaction equation exceeds unity. Do you want to continue?</source>
        <translation>Отдельное слагаемое формулы взаимодействия больше единицы. Продолжить?</translation>
    </message>
    <message>
        <source>Intermediate fastener spacing</source>
        <translation>Шаг соединений ветвей</translation>
    </message>
    <message>
        <source>Intermediate fastener spacing to minimum radius of gyration (a/ri) ratio exeeds one-half the governing slenderness ratio of the built-up member (Requirement (a) of Section I1.2). Do you want to continue?</source>
        <translation>Отношение шага соединений к наименьшему радиусу инерции (a/ri) больше половины расчётной гибкости составного элемента (требование (a) раздела I1.2). Продолжить?</translation>
    </message>
    <message>
        <source>Invalid numeric value of the coefficient of the influence of the cross section shape (Table Д.2 SP16)</source>
        <translation>Недопустимое значение коэффициента влияния формы сечения (табл. Д.2 СП 16)</translation>
    </message>
    <message>
        <source>Invalid range of Distance between discrete restraints</source>
        <translation>Недопустимое расстояние между закреплениями</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Kt</source>
        <translation>Недопустимое значение коэффициента расчётной длины Kt</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Kx</source>
        <translation>Недопустимое значение коэффициента расчётной длины Kx</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Ky</source>
        <translation>Недопустимое значение коэффициента расчётной длины Ky</translation>
    </message>
    <message>
        <source>Invalid range of Limit slenderness</source>
        <translation>Недопустимое значение предельной гибкости</translation>
    </message>
    <message>
        <source>Invalid range of Member Length L</source>
        <translation>Недопустимое значение длины элемента L</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length about X-axis</source>
        <translation>Недопустимая длина между закреплениями относительно оси X</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length about Y-axis</source>
        <translation>Недопустимая длина между закреплениями относительно оси Y</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length of member for twisting</source>
        <translation>Недопустимая длина между закреплениями от закручивания</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor about the x-x axis</source>
        <translation>Недопустимое значение коэффициента расчётной длины относительно оси x-x</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor about the y-y axis</source>
        <translation>Недопустимое значение коэффициента расчётной длины относительно оси y-y</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor kT</source>
        <translation>Недопустимое значение коэффициента расчётной длины kT</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor ky</source>
        <translation>Недопустимое значение коэффициента расчётной длины ky</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor kz</source>
        <translation>Недопустимое значение коэффициента расчётной длины kz</translation>
    </message>
    <message>
        <source>Invalid range of coefficient of conditions for member</source>
        <translation>Недопустимое значение коэффициента условий работы</translation>
    </message>
    <message>
        <source>Invalid range of compression Force</source>
        <translation>Недопустимое значение сжимающей силы</translation>
    </message>
    <message>
        <source>Invalid range of torsional buckling length factor</source>
        <translation>Недопустимое значение коэффициента расчётной длины при кручении</translation>
    </message>
    <message>
        <source>Invalid value of Mcr</source>
        <translation>Недопустимое значение Mcr</translation>
    </message>
    <message>
        <source>Invalid value of buckling length for separate part</source>
        <translation>Недопустимое значение расчётной длины ветви</translation>
    </message>
    <message>
        <source>Invalid value of hole diameter</source>
        <translation>Недопустимый диаметр отверстия</translation>
    </message>
    <message>
        <source>Invalid value of hole spacing</source>
        <translation>Недопустимый шаг отверстий</translation>
    </message>
    <message>
        <source>Invalid value of intermediate fastener spacing</source>
        <translation>Недопустимый шаг соединений</translation>
    </message>
    <message>
        <source>Invalid value of intermediate fastener spacing for separate part</source>
        <translation>Недопустимый шаг соединений ветви</translation>
    </message>
    <message>
        <source>KL/r   limit</source>
        <translation>Предельная KL/r</translation>
    </message>
    <message>
        <source>Li&amp;mit Slenderness</source>
        <translation>Пре&amp;дельная гибкость</translation>
    </message>
    <message>
        <source>Li&amp;mit slenderness</source>
        <translation>Пре&amp;дельная гибкость</translation>
    </message>
    <message>
        <source>Limit slenderness</source>
        <translation>Предельная гибкость</translation>
    </message>
    <message>
        <source>Limit slenderness (Table 32 SP16) is less then zero. The calculation will be terminated. If You want to continue the calculation, clear the checkbox in Options - Design Details</source>
        <translation>Предельная гибкость (табл. 32 СП 16) меньше нуля. Расчёт будет прекращён. Чтобы продолжить расчёт, снимите флажок в Параметры - Параметры расчёта</translation>
    </message>
    <message>
        <source>Member &amp;Length </source>
        <translation>&amp;Длина элемента </translation>
    </message>
    <message>
        <source>Member &amp;name</source>
        <translation>&amp;Название элемента</translation>
    </message>
    <message>
        <source>Reset Hole Arrangement?</source>
        <translation>Сбросить расположение отверстий?</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Separate part of double section member :</source>
        <translation>Отдельная ветвь составного сечения :</translation>
    </message>
    <message>
        <source>Slenderness limitation</source>
        <translation>Ограничение гибкости</translation>
    </message>
    <message>
        <source>The calculation of this type of cross-section is not available in this version</source>
        <translation>Расчёт сечения этого типа в данной версии недоступен</translation>
    </message>
    <message>
        <source>This profile type is not implemented</source>
        <translation>Этот тип профиля не реализован</translation>
    </message>
    <message>
        <source>Weakening</source>
        <translation>Ослабления</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio b/t exceeds the maximum code value. Do you want to continue?</source>
        <translation>Отношение b/t превышает наибольшее значение норм. Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio b/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение b/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio b/t exceeds the maximum value (Tabl.7.1 СП 260). Do you want to continue?</source>
        <translation>Отношение b/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio c/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение c/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio c/t exceeds the maximum value (Tabl.7.1 СП 260). Do you want to continue?</source>
        <translation>Отношение c/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio d/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение d/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio d/t exceeds the maximum value (Tabl.7.1 СП 260). Do you want to continue?</source>
        <translation>Отношение d/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio h/t exceeds the maximum code value. Do you want to continue?</source>
        <translation>Отношение h/t превышает наибольшее значение норм. Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio h/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение h/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio h/t exceeds the maximum value (Tabl.7.1 СП 260). Do you want to continue?</source>
        <translation>Отношение h/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Z-profile is not implemented</source>
        <translation>Z-профиль не реализован</translation>
    </message>
    <message>
        <source>γ.c (buckling)</source>
        <translation>γ.c (устойчивость)</translation>
    </message>
    <message>
        <source>γ.c (strength)</source>
        <translation>γ.c (прочность)</translation>
    </message>
</context>
</TS>
