/* The upgrade script of the program's databases.                                      */
/*                                                                                      */
/* A database made by an earlier version of the program is brought to the structure    */
/* that sql/create/ builds for a new database. The script holds one section per        */
/* earlier release. A section starts with a one-line comment that names the release    */
/* it upgrades from: "v." and the major, minor and release numbers followed by ".1".   */
/* The upgrade runs every line after the header of the database's release up to the   */
/* end of the file, so the sections of all later releases follow in order.             */
/*                                                                                      */
/* Rules for a section (see also tests/core/database/DBUpgradeTest.cpp):               */
/*  - a change of sql/create/ raises the program's release number (CMakeLists.txt)     */
/*    and appends the section of the release being left, with the same objects         */
/*  - statements may meet objects that exist already: creating them again is a soft    */
/*    error, rows are written with "update or insert" or "where not exists"            */
/*  - new columns go to the end of their table, in sql/create/ as well                 */
/*  - a semicolon ends a statement wherever it stands: comments and literals hold     */
/*    none (ascii_char(59) stands for one in a literal)                                 */
/*  - the file ends with the last statement's line                                     */

/* v.1.0.0.1 : release 1.0.0 to 1.0.1, users, groups, privileges and folder access lists */
create generator USERS_GEN;
create generator USER_PRIVILEGES_GEN;

create table USERS (
  USER_ID ID primary key,
  USER_NAME varchar(16) not null,
  IS_GROUP smallint default 0 not null,
  DESCRIPTION varchar(128),
  USER_PWD varchar(160),
  constraint CHK_USERS_IS_GROUP check (IS_GROUP in (0, 1))
);
create unique index UX_USERS_NAME on USERS computed by (lower(USER_NAME));

create table USERS_GROUPS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  GROUP_ID ID references USERS (USER_ID) on delete cascade,
  constraint PK_USERS_GROUPS primary key (USER_ID, GROUP_ID)
);

create table PRIVILEGES_DCT (
  PRIVILEGE_ID ID primary key,
  PRIVILEGE_NAME varchar(64) not null,
  DESCRIPTION varchar(255),
  POSSIBLE_ACCESS integer not null,
  constraint UQ_PRIVILEGES_DCT_NAME unique (PRIVILEGE_NAME)
);

create table USER_PRIVILEGES (
  USER_PRIVILEGE_ID ID primary key,
  USER_ID ID references USERS (USER_ID) on delete cascade,
  PRIVILEGE_ID ID references PRIVILEGES_DCT (PRIVILEGE_ID) on delete cascade,
  ACCESS smallint not null,
  constraint UQ_USER_PRIVILEGES unique (USER_ID, PRIVILEGE_ID)
);

create table DOC_GROUPS_ACL (
  USER_ID ID,
  DOC_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_DOC_GROUPS_ACL primary key (USER_ID, DOC_GROUP_ID)
);
create table FEED_PRG_GROUPS_ACL (
  USER_ID ID,
  FP_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_FEED_PRG_GROUPS_ACL primary key (USER_ID, FP_GROUP_ID)
);
create table HOT_RAW_LISTS_ACL (
  USER_ID ID,
  HOT_RAW_LIST_ID ID,
  ACCESS smallint not null,
  constraint PK_HOT_RAW_LISTS_ACL primary key (USER_ID, HOT_RAW_LIST_ID)
);

/* The built-in members, kept as they are when the database has them */
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION)
  select 1, 'admin', 0, 'Администратор' from RDB$DATABASE
  where not exists (select 1 from USERS where USER_ID = 1);
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION)
  select 2, 'Администраторы', 1, 'Группа администраторов' from RDB$DATABASE
  where not exists (select 1 from USERS where USER_ID = 2);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(USERS_GEN, 0) < 2) then
    v = gen_id(USERS_GEN, 2 - gen_id(USERS_GEN, 0));
end^
set term ; ^

/* The privilege catalogue belongs to the program: its rows are written anew */
update or insert into PRIVILEGES_DCT values (1, 'program_settings', 'Настройки программы', 16457) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (2, 'db_administration', 'Администрирование БД', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (3, 'report_setting', 'Настройка отчетов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (4, 'editable_external_id', 'Изменение внешних кодов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (5, 'visibility_rcp_prices', 'Просмотр цен в рецептах', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (6, 'export_price_lists', 'Экспорт прайс-листов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (7, 'export_raw_prices', 'Экспорт цен сырья', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (8, 'export_rcp_prices', 'Экспорт цен рецептов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (9, 'export_clients', 'Экспорт клиентов', 16449) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (101, 'TfmSecurityMember', 'Пользователи и группы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (102, 'TfmPriceList', 'Прайс-листы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (103, 'TfmTechEditor', 'Технологические схемы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (104, 'TfmTechViewEquipment', 'Технологическое оборудование', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (105, 'TfmVariatNutDct', 'Вариабельность питательности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (106, 'TfmMixedFeedQltCertEditor', 'Анализы комбикормов и рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (107, 'TfmPremixQltCertEditor', 'Анализы премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (108, 'TfmFeedPrgList', 'Кормовые программы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (109, 'TfmRacionPrgList', 'Программы рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (110, 'TfmPremixPrgList', 'Программы премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (111, 'TfmRcpListBrowser', 'Архив рецептов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (112, 'TfmRacionListBrowser', 'Архив рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (113, 'TfmPrmxListBrowser', 'Архив премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (114, 'TfmConcListBrowser', 'Архив концентратов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (115, 'TfmRawDict', 'Справочник сырья', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (116, 'TfmRcpProdDict', 'Справочник продуктов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (117, 'TfmQltDict', 'Справочник показателей питательности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (118, 'TfmAltQltGroupsDict', 'Альтернативные группы показателей', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (119, 'TfmClientsDct', 'Справочник клиентов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (120, 'TfmProdKindsDct', 'Виды продуктов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (121, 'TfmRawInputNorms', 'Нормы ввода сырья', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (122, 'TfmCurrencyDct', 'Справочник валют', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (123, 'TfmPackingTypesDct', 'Виды упаковки', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (124, 'TfmRcpProdTypesDct', 'Типы продукции', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (125, 'TfmLibMethods', 'Методы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (126, 'TfmQMBookEditor', 'Книги формул', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (127, 'TfmRacionEQSysEditor', 'Системы уравнений рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (128, 'TfmFeedPrgTplDict', 'Шаблоны кормовых программ', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (129, 'TfmFermentAddMXDict', 'Матрицы ферментов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (130, 'TfmPhytaseTensorDict', 'Тензоры фитазы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (131, 'TfmRacionProdDict', 'Продукты рационов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (132, 'TfmMeasureDct', 'Единицы измерения', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (133, 'TfmPrmxProdDict', 'Продукты премиксов', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (134, 'TfmQMBooks', 'Список книг формул', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (135, 'TfmRacionEQSystems', 'Список систем уравнений', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (136, 'TfmBookBrowser', 'Книги', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (137, 'TfmBirdsGroupsBrowser', 'Группы птицы', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (138, 'TfmAnalysisByRcp', 'Анализы по рецепту', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (139, 'TfmCalcVariation', 'Расчет вариабельности', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (140, 'TfmSetUncertaintyQM', 'Неопределенность показателей', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (141, 'TfmTechDozatorFixRaw', 'Закрепление сырья за дозаторами', 18505) matching (PRIVILEGE_ID);
update or insert into PRIVILEGES_DCT values (142, 'TfmRcpPercent', 'Проценты сырья в рецептах', 18505) matching (PRIVILEGE_ID);

/* The application object: list versions, the raw-loss flag, work tables, recipe statuses, equation systems */
create generator VER_RCPLIST_GEN;
create generator VER_CONCLIST_GEN;
create generator VER_RACIONLIST_GEN;
create generator VER_PREMIXLIST_GEN;
create generator VER_FEEDPRG_GEN;
create generator VER_PREMIX_GEN;
create generator VER_RACIONPRG_GEN;
create generator VER_RAW_DICT_GEN;
create generator VER_PROD_DICT_GEN;
create generator VER_QLT_DICT_GEN;
create generator VER_PRICE_LIST_GEN;

/* The raw-loss flag starts on, but only where this run creates it */
set term ^ ;
execute block as
begin
  if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'PCT_LOST_BY_RAW')) then
    rdb$set_context('USER_SESSION', 'UPGRADE_NEW_PCT_LOST_BY_RAW', 1);
end^
set term ; ^
create generator PCT_LOST_BY_RAW;
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (rdb$get_context('USER_SESSION', 'UPGRADE_NEW_PCT_LOST_BY_RAW') = '1') then
    v = gen_id(PCT_LOST_BY_RAW, 1 - gen_id(PCT_LOST_BY_RAW, 0));
end^
set term ; ^

create generator TTBL_ISSUE_GEN;
create table TTBL_IDLIST (
  ISSUE ID,
  DID ID
);
create index IX_TTBL_IDLIST_ISSUE on TTBL_IDLIST (ISSUE);
create table TTBL_ACC (
  ISSUE ID,
  ID ID,
  VAL double precision
);
create index IX_TTBL_ACC_ISSUE on TTBL_ACC (ISSUE);

create table RCP_STATUS_LIST (
  RSL_ID ID primary key,
  NAME varchar(64) not null
);
insert into RCP_STATUS_LIST select 0, 'В работе' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 0);
insert into RCP_STATUS_LIST select 30, 'Утвержден' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 30);
insert into RCP_STATUS_LIST select 40, 'В производстве' from RDB$DATABASE
  where not exists (select 1 from RCP_STATUS_LIST where RSL_ID = 40);
create view V_RCPSTATUSLIST (RSL_ID, NAME) as
  select RSL_ID, NAME from RCP_STATUS_LIST;

create table RACION_SCRIPT_EQ_SYS (
  RSES_ID ID primary key,
  RSES_NAME varchar(64) not null,
  COMMENT varchar(1000)
);
create view V_RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) as
  select RSES_ID, RSES_NAME, COMMENT from RACION_SCRIPT_EQ_SYS;

/* The sign-in switch of a database that has none: off, with its integrity value */
update APP$VERSION set STATUS_SW = 0, DATE_GS = current_date where STATUS_SW is null and FSS_COUNT is null;
update APP$VERSION set FSS_COUNT = cast(hash('STATUS_SW=' || coalesce(cast(STATUS_SW as varchar(11)), '') ||
  ascii_char(59) || 'DATE_GS=' || coalesce(cast(cast(DATE_GS as date) as varchar(10)), '')) as varchar(64)) where FSS_COUNT is null;

/* v.1.0.1.1 : release 1.0.1 to 1.0.2, rights of every account (keep this block last in the file) */
set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant all on "' || N || '" to public';
  for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on procedure "' || N || '" to public';
  for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on function "' || N || '" to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^